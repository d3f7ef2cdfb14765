/*
 * Applies one completed shape and its chest rewards to the live record, saves them together and
 * returns the values from before for display.
 */
#include "player/data_manager.h"

namespace ub {

ShapeCompletion DataManager::CompleteShapeWithRewards(int packId, int shapeId, const std::vector<int>& stroke) {
  ShapeCompletion done;
  DataManager* m = Instance();
  if (!m) {
    Log::Error("DataManager: no instance");
    return done;
  }
  UserData& u = m->userData;
  // Asked before CompletedShape below, after which the shape would count as done.
  done.isNewShape = !IsShapeCompleted(packId, shapeId);
  done.coin = u.coin;
  done.chestLevel = chestLevel();
  done.chestCoin = m->masterData.GetChestLevelCoin(u.chestLevel);
  done.chestExp = m->masterData.GetChestLevelExp(u.chestLevel);
  done.prevChestProgress = u.currentChestProgress;
  if (done.isNewShape) u.ReceivedExp(EXP_PER_NEW_SHAPE);
  done.chestProgress = u.currentChestProgress;
  // A bar past full (a table changed by an update) counts as full, or it would never pay.
  done.chestFilled = done.chestExp > 0 && done.chestProgress >= done.chestExp;
  // With 20 needed, 18 plus 5 makes 23: the chest pays and the bar restarts at 0, dropping 3.
  if (done.chestFilled) {
    u.ChestLevelUp();
    u.ReceiveBonusCoin(done.chestCoin);
  }
  u.CompletedShape(packId, shapeId);
  m->SaveUserData();
  if (done.isNewShape) m->OnFirstCompletionListener.Raise(packId, shapeId, stroke);
  return done;
}

}  // namespace ub
