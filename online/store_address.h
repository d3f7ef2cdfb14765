#pragma once
// The addresses the social actions open, built from settings and checked before any is
// handed to the engine: only plain http and https addresses.
#include <optional>
#include <string>
#include <string_view>

namespace ub {

// Whether the text is an http or https address with a host and nothing a browser or a
// shell could read as more than one address (no spaces, quotes or control characters).
bool IsWebAddress(std::string_view url);
// A package name: letters, digits and underscores in two or more dotted segments, each
// starting with a letter or an underscore.
bool IsPackageId(std::string_view id);
// The page address of a package; none when the id is not a package name or the base
// is not a web address.
std::optional<std::string> StorePageAddress(std::string_view base, std::string_view packageId);
// A numeric store id (digits only) appended to its base; none otherwise.
std::optional<std::string> NumericStorePageAddress(std::string_view base, std::string_view storeId);
std::string PercentEncode(std::string_view text);

}  // namespace ub
