#pragma once

#include <QString>
#include <string_view>

// The running program's version as the settings show it. The build fills both in; an
// empty value counts as missing.

// The short version, "dev" when there is none.
QString shortVersionText(std::string_view version);

// "2.1 (build 57)"; "dev (build –)" when neither is known.
QString versionWithBuildText(std::string_view version, std::string_view build);
