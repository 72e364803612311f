#pragma once
// The folders and programs of this build that tests read or run: the
// application folder, the built programs, the source tree. Each test program
// defines the ones it uses in one small source the build writes (see
// zr_build_paths in tests/CMakeLists.txt). Passed as macros, these paths would
// put the checkout's own folder into every compiled batch that uses them, and a
// fresh checkout of the same sources would find none of those in ccache.
namespace build_paths
{
extern const char appFolder[];
extern const char sourceRoot[];
extern const char buildFolder[];
extern const char program[];
extern const char openCLCheck[];
extern const char texgen[];
extern const char exampleImage[];
extern const char testTranslations[];
extern const char ppTestTranslations[];
} // namespace build_paths
