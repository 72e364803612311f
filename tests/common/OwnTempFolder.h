#pragma once
// The variable naming the temporary folder a test program made for itself
// (tests/common/OwnTempFolder.cpp); a child started with TMPDIR set to it
// keeps it instead of making one of its own.
inline constexpr char kOwnTempFolderVariable[] = "ZR_TEST_OWN_TMPDIR";
