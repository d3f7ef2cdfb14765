#pragma once
// A short message near the bottom of the screen, above everything, that goes by itself:
// what a desktop shows where a phone would show its own toast.
#include <string>

namespace ub {

class Engine;

inline constexpr const char* kToastName = "Toast";
inline constexpr float kToastSeconds = 2.5f;

// A new toast replaces the one showing.
void ShowToast(Engine& engine, const std::string& text, float seconds = kToastSeconds);

}  // namespace ub
