/*
 * Each question gets its own calculator, which must be set up with the shape before the chain is
 * tried.
 */
#include "tools/hint_check.h"

#include "core/hint_calculator.h"

namespace ub {

HintAnswer AskHint(const ShapeData& shape, const std::vector<int>& chain) {
  HintCalculator calc;
  calc.SetupShape(shape);
  HintAnswer answer;
  answer.solved = calc.CanGoByChain(chain, answer.solution);
  if (!answer.solved) answer.solution.clear();
  return answer;
}

}  // namespace ub
