"""Small pictures written with the standard library only.

Pictures are RGBA pixel grids (lists of rows of (r, g, b, a) tuples). They can be
saved as PNG (logos) or as uncompressed DDS (the components file names its pictures
as DDS files); the component drawings are saved as 16-bit DDS from RGB bytes. Output
is byte-for-byte reproducible.
"""
import struct
import zlib

# 3x5 glyphs for captions: each glyph is five rows of three bits.
_GLYPHS = {
    "A": ("010", "101", "111", "101", "101"), "B": ("110", "101", "110", "101", "110"),
    "C": ("011", "100", "100", "100", "011"), "D": ("110", "101", "101", "101", "110"),
    "E": ("111", "100", "110", "100", "111"), "F": ("111", "100", "110", "100", "100"),
    "G": ("011", "100", "101", "101", "011"), "H": ("101", "101", "111", "101", "101"),
    "I": ("111", "010", "010", "010", "111"), "J": ("001", "001", "001", "101", "010"),
    "K": ("101", "101", "110", "101", "101"), "L": ("100", "100", "100", "100", "111"),
    "M": ("101", "111", "111", "101", "101"), "N": ("110", "101", "101", "101", "101"),
    "O": ("010", "101", "101", "101", "010"), "P": ("110", "101", "110", "100", "100"),
    "Q": ("010", "101", "101", "110", "011"), "R": ("110", "101", "110", "101", "101"),
    "S": ("011", "100", "010", "001", "110"), "T": ("111", "010", "010", "010", "010"),
    "U": ("101", "101", "101", "101", "111"), "V": ("101", "101", "101", "101", "010"),
    "W": ("101", "101", "111", "111", "101"), "X": ("101", "101", "010", "101", "101"),
    "Y": ("101", "101", "010", "010", "010"), "Z": ("111", "001", "010", "100", "111"),
    "0": ("111", "101", "101", "101", "111"), "1": ("010", "110", "010", "010", "111"),
    "2": ("110", "001", "010", "100", "111"), "3": ("110", "001", "010", "001", "110"),
    "4": ("101", "101", "111", "001", "001"), "5": ("111", "100", "110", "001", "110"),
    "6": ("011", "100", "111", "101", "111"), "7": ("111", "001", "010", "010", "010"),
    "8": ("111", "101", "111", "101", "111"), "9": ("111", "101", "111", "001", "110"),
    "-": ("000", "000", "111", "000", "000"), " ": ("000", "000", "000", "000", "000"),
}


def blank(size, colour):
    """A square picture filled with one colour."""
    return [[colour for _ in range(size)] for _ in range(size)]


def border(pixels, colour, thickness=2):
    """Draws a frame around the edge of the picture."""
    size = len(pixels)
    for a in range(size):
        for t in range(thickness):
            pixels[t][a] = pixels[size - 1 - t][a] = colour
            pixels[a][t] = pixels[a][size - 1 - t] = colour


def caption(pixels, text, colour, scale):
    """Writes upper-case text centred on the picture with the 3x5 glyphs."""
    text = "".join(c for c in text.upper() if c in _GLYPHS)
    if not text:
        return
    size = len(pixels)
    advance = 4 * scale
    width = len(text) * advance - scale
    x0 = max(0, (size - width) // 2)
    y0 = max(0, (size - 5 * scale) // 2)
    for i, ch in enumerate(text):
        for row, bits in enumerate(_GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit != "1":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        x = x0 + i * advance + col * scale + dx
                        y = y0 + row * scale + dy
                        if 0 <= x < size and 0 <= y < size:
                            pixels[y][x] = colour


def inside(poly, x, y):
    """True when the point lies inside the polygon (a list of (x, y) corners), by the even-odd rule."""
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        (xi, yi), (xj, yj) = poly[i], poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def png_bytes(pixels):
    """Encodes the picture as an 8-bit RGBA PNG."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def dds_bytes(pixels):
    """Encodes the picture as an uncompressed 32-bit DDS (A8R8G8B8, one mip level)."""
    height, width = len(pixels), len(pixels[0])
    flags = 0x1 | 0x2 | 0x4 | 0x8 | 0x1000  # caps, height, width, pitch, pixel format
    pixel_format = struct.pack("<8I", 32, 0x41, 0, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    header = struct.pack("<7I", 124, flags, height, width, width * 4, 0, 1) + b"\x00" * 44
    header += pixel_format + struct.pack("<5I", 0x1000, 0, 0, 0, 0)
    data = b"".join(bytes((b, g, r, a)) for row in pixels for (r, g, b, a) in row)
    return b"DDS " + header + data


def dds565_bytes(width, height, rgb):
    """Encodes RGB pixel bytes (three a pixel, rows top down) as an uncompressed 16-bit DDS
    (R5G6B5, one mip level): half the size of 32 bits, and plenty for flat drawings."""
    flags = 0x1 | 0x2 | 0x4 | 0x8 | 0x1000  # caps, height, width, pitch, pixel format
    pixel_format = struct.pack("<8I", 32, 0x40, 0, 16, 0xF800, 0x07E0, 0x001F, 0)
    header = struct.pack("<7I", 124, flags, height, width, width * 2, 0, 1) + b"\x00" * 44
    header += pixel_format + struct.pack("<5I", 0x1000, 0, 0, 0, 0)
    red, green, blue = bytes(rgb[0::3]), bytes(rgb[1::3]), bytes(rgb[2::3])
    n = len(red)

    def merged(a, table_a, b, table_b):
        # Two channels' bits of each pixel's byte, put together a whole row at a time.
        joined = int.from_bytes(a.translate(table_a), "big") | int.from_bytes(b.translate(table_b), "big")
        return joined.to_bytes(n, "big")

    low = merged(green, bytes(((v >> 2) & 7) << 5 for v in range(256)), blue, bytes(v >> 3 for v in range(256)))
    high = merged(red, bytes((v >> 3) << 3 for v in range(256)), green, bytes(v >> 5 for v in range(256)))
    data = bytearray(2 * n)
    data[0::2], data[1::2] = low, high
    return b"DDS " + header + bytes(data)
