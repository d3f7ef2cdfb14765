#pragma once
// The level-complete overlay of the game screen, laid out and wired: top panel, chest and
// coin group, pack cup, fog and the sequence's buttons, all hidden until a shape is done.
namespace ub {

class GameObject;
class InGameGameOver;

InGameGameOver& AddGameOverOverlay(GameObject& content);

}  // namespace ub
