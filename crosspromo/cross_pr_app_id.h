#pragma once
// The maker's apps and store accounts, by the numbers the promotion document uses.
namespace ub {

enum class CrossPrAppId : int { App1 = 1, App2 = 2, App3 = 3, App4 = 4, Unbroken = 5, App6 = 6, App7 = 7 };
enum class CrossPrStoreId : int { Store1 = 1, Store2 = 2 };

}  // namespace ub
