#!/usr/bin/python3
"""Makes the embedded typefaces in resources/ from their published sources.

Inputs: the unpacked packages @fontsource/doto, @fontsource-variable/archivo and
@fontsource/ibm-plex-mono (each folder holds files/ and LICENSE, as `npm pack` + `tar xzf`
leaves them) and Debian's fonts-texgyre. Each face is the latin subset merged with the
latin-ext subset, written as a TrueType file; the Archivo cuts are instances of the variable
font with names of their own, so name-keyed typeface look-ups can never mix them up.

  /usr/bin/python3 tools/fonts/convert_fonts.py --doto DIR --archivo DIR --plex DIR \
      [--texgyre DIR] --out resources
"""
import argparse
import os
import shutil
import tempfile

from fontTools.merge import Merger
from fontTools.ttLib import TTFont
from fontTools.varLib import instancer

ARCHIVO_CUTS = [
    # file name, weight, width, family, style, PostScript name
    ("Archivo_Medium.ttf", 500, 100.0, "Archivo Medium", "Regular", "Archivo-Medium"),
    ("Archivo_SemiBold112.ttf", 600, 112.5, "Archivo SemiBold 112", "Regular", "Archivo-SemiBold112"),
    ("Archivo_ExtraBold125.ttf", 800, 125.0, "Archivo ExtraBold 125", "Regular", "Archivo-ExtraBold125"),
]
PLEX_CUTS = [
    ("IBMPlexMono_Regular.ttf", 400),
    ("IBMPlexMono_SemiBold.ttf", 600),
    ("IBMPlexMono_Bold.ttf", 700),
]
TEXGYRE_CUTS = [
    ("Vurezizu-Regular.otf", "texgyreheros-regular.otf"),
    ("Vurezizu-Bold.otf", "texgyreheros-bold.otf"),
]


def plain_ttf(source, work, stem):
    """The face as an uncompressed TrueType file (WOFF and WOFF2 in, TTF out)."""
    font = TTFont(source)
    font.flavor = None
    path = os.path.join(work, stem + ".ttf")
    font.save(path)
    return path


def merged(paths, target):
    """Merges the subsets into one face; the first file's names and metrics count."""
    font = Merger().merge(paths)
    font.flavor = None
    font.save(target)


def set_names(font, family, style, postscript):
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 21, 22):
            names.removeNames(nameID=record.nameID)
    names.setName(family, 1, 3, 1, 0x409)
    names.setName(style, 2, 3, 1, 0x409)
    names.setName(family if style == "Regular" else family + " " + style, 4, 3, 1, 0x409)
    names.setName(postscript, 6, 3, 1, 0x409)
    names.setName(postscript, 3, 3, 1, 0x409)
    names.names = [r for r in names.names if r.platformID == 3 or r.nameID not in (1, 2, 3, 4, 6)]


def archivo(package, work, out):
    files = os.path.join(package, "files")
    for name, weight, width, family, style, postscript in ARCHIVO_CUTS:
        parts = []
        for subset in ("latin", "latin-ext"):
            font = TTFont(os.path.join(files, "archivo-%s-wdth-normal.woff2" % subset))
            font.flavor = None
            instance = instancer.instantiateVariableFont(font, {"wght": weight, "wdth": width})
            set_names(instance, family, style, postscript)
            path = os.path.join(work, "%s-%s.ttf" % (postscript, subset))
            instance.save(path)
            parts.append(path)
        merged(parts, os.path.join(out, name))


def static_pair(files, pattern, work, target):
    parts = [plain_ttf(os.path.join(files, pattern % subset), work, os.path.basename(target) + subset)
             for subset in ("latin", "latin-ext")]
    merged(parts, target)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--doto", required=True)
    parser.add_argument("--archivo", required=True)
    parser.add_argument("--plex", required=True)
    parser.add_argument("--texgyre", default="/usr/share/texmf/fonts/opentype/public/tex-gyre")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        static_pair(os.path.join(args.doto, "files"), "doto-%s-900-normal.woff", work,
                    os.path.join(args.out, "Doto-Black.ttf"))
        archivo(args.archivo, work, args.out)
        for name, weight in PLEX_CUTS:
            static_pair(os.path.join(args.plex, "files"), "ibm-plex-mono-%s-" + str(weight) + "-normal.woff",
                        work, os.path.join(args.out, name))
    # TeX Gyre Heros ships as OpenType (CFF) and is embedded unchanged.
    for name, source in TEXGYRE_CUTS:
        shutil.copyfile(os.path.join(args.texgyre, source), os.path.join(args.out, name))


if __name__ == "__main__":
    main()
