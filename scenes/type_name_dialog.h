#pragma once
// The name dialog's objects under `parent` (a screen's canvas), inactive until opened.
namespace ub {

class BackendClient;
class GameObject;
class NimboTypeNameUI;

class Engine;

NimboTypeNameUI& AddTypeNameDialog(GameObject& parent, BackendClient* backend);
// The dialog on a canvas of its own above every screen, kept for the whole run.
NimboTypeNameUI& CreateTypeNameOverlay(Engine& engine, BackendClient* backend);

}  // namespace ub
