#!/usr/bin/env bash
# Game code sees only the platform layer and the C++ standard library: no system header
# (X11, SDL, ALSA, FreeType, fontconfig, libpng, POSIX, Windows) may be included outside platform/.
set -u
cd "$(dirname "$0")/.."
pattern='#\s*include\s*[<"](X11/|SDL|alsa/|ft2build|freetype|fontconfig|png\.h|unistd\.h|fcntl\.h|pthread\.h|poll\.h|dlfcn\.h|sys/|windows\.h|win[a-z0-9]*\.h|mmsystem\.h|shellapi\.h|shlobj\.h)'
hits=$(grep -rnE "$pattern" state render physics store rules menu shell 2>/dev/null)
if [ -n "$hits" ]; then
  echo "Only platform/ may include system headers:" >&2
  echo "$hits" >&2
  exit 1
fi
