#!/usr/bin/python3
"""Makes the embedded typefaces in resources/ from their published sources.

Inputs: the unpacked packages @fontsource/doto, @fontsource-variable/archivo and
@fontsource/ibm-plex-mono (each folder holds files/ and LICENSE, as `npm pack` + `tar xzf`
leaves them) and Debian's fonts-texgyre. Each face is the latin subset merged with the
latin-ext subset, written as a TrueType file; the Archivo cuts are instances of the variable
font with names of their own, so name-keyed typeface look-ups can never mix them up.

JUCE does no font fallback for an embedded face, so the tool adds what the editor draws and the
sources lack: a plus-minus to Doto, built from its own plus and hyphen dots, and a bullseye
(U+25CE) to both Heros cuts, two concentric rings the size of the face's own big circle.

  /usr/bin/python3 tools/fonts/convert_fonts.py --doto DIR --archivo DIR --plex DIR \
      [--texgyre DIR] --out resources
"""
import argparse
import os
import tempfile

from fontTools.merge import Merger
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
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
    # file name, source, bullseye ring thickness
    ("Vurezizu-Regular.otf", "texgyreheros-regular.otf", 80),
    ("Vurezizu-Bold.otf", "texgyreheros-bold.otf", 105),
]
KAPPA = 0.5523  # control point distance of a cubic quarter circle, per unit radius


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


def map_character(font, code, name, advance, lsb):
    font["hmtx"][name] = (advance, lsb)
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap[code] = name


def add_plus_minus(path):
    """Doto's plus one dot row up over its hyphen moved down to the baseline row."""
    font = TTFont(path)
    pen = TTGlyphPen(font.getGlyphSet())
    pen.addComponent("plus", (1, 0, 0, 1, 0, 100))
    pen.addComponent("hyphen", (1, 0, 0, 1, 0, -300))
    font["glyf"]["plusminus"] = pen.glyph()
    advance, lsb = font["hmtx"]["plus"]
    map_character(font, 0xB1, "plusminus", advance, lsb)
    if "GDEF" in font and font["GDEF"].table.GlyphClassDef:
        font["GDEF"].table.GlyphClassDef.classDefs["plusminus"] = 1
    font.save(path)


def circle(pen, cx, cy, r, clockwise):
    k = KAPPA * r
    anchors = [(1, 0), (0, 1), (-1, 0), (0, -1)]
    if clockwise:
        anchors = anchors[:1] + anchors[:0:-1]
    pen.moveTo((cx + r, cy))
    for (ax, ay), (bx, by) in zip(anchors, anchors[1:] + anchors[:1]):
        pen.curveTo((cx + r * ax + k * bx, cy + r * ay + k * by), (cx + r * bx + k * ax, cy + r * by + k * ay),
                    (cx + r * bx, cy + r * by))
    pen.closePath()


def add_bullseye(source, target, thickness):
    """Heros with U+25CE: an outer and an inner ring on the face's own big circle (its size, centre
    and advance), the gap between the rings as wide as the radius of the hole in the middle."""
    font = TTFont(source)
    glyphs = font.getGlyphSet()
    bounds = BoundsPen(glyphs)
    glyphs["bigcircle"].draw(bounds)
    x_min, y_min, x_max, y_max = bounds.bounds
    cx, cy, r = (x_min + x_max) / 2, (y_min + y_max) / 2, (x_max - x_min) / 2
    gap = (r - 2 * thickness) / 2
    advance, lsb = font["hmtx"]["bigcircle"]

    cff = font["CFF "].cff
    top = cff[cff.fontNames[0]]
    private = top.Private
    # a CFF charstring holds its width relative to the private dictionary's nominal width
    pen = T2CharStringPen(None if advance == private.defaultWidthX else advance - private.nominalWidthX, glyphs)
    for radius, clockwise in ((r, False), (r - thickness, True), (r - thickness - gap, False), (gap, True)):
        circle(pen, cx, cy, radius, clockwise)
    strings = top.CharStrings
    strings.charStringsIndex.append(pen.getCharString(private, cff.GlobalSubrs))
    strings.charStrings["uni25CE"] = len(strings.charStringsIndex) - 1
    order = font.getGlyphOrder() + ["uni25CE"]
    top.charset = order
    font.setGlyphOrder(order)
    map_character(font, 0x25CE, "uni25CE", advance, lsb)
    font.save(target)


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
        doto = os.path.join(args.out, "Doto-Black.ttf")
        static_pair(os.path.join(args.doto, "files"), "doto-%s-900-normal.woff", work, doto)
        add_plus_minus(doto)
        archivo(args.archivo, work, args.out)
        for name, weight in PLEX_CUTS:
            static_pair(os.path.join(args.plex, "files"), "ibm-plex-mono-%s-" + str(weight) + "-normal.woff",
                        work, os.path.join(args.out, name))
    # TeX Gyre Heros ships as OpenType (CFF) and stays so, with the bullseye added.
    for name, source, thickness in TEXGYRE_CUTS:
        add_bullseye(os.path.join(args.texgyre, source), os.path.join(args.out, name), thickness)


if __name__ == "__main__":
    main()
