#pragma once
// The interpolation curves LerpUtils offers. Values are stable: they are stored as ints.
namespace ub {

enum class EasyType : int {
  None = 0,
  InQuad = 1,
  OutQuad = 2,
  InOutQuad = 3,
  InQuart = 4,
  OutQuart = 5,
  InOutQuart = 6,
  InSine = 7,
  OutSine = 8,
  InOutSine = 9,
};

}  // namespace ub
