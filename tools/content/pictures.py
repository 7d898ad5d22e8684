"""Draws the pictures of levels, the flags and the category badges. Each function takes a recipe and a file to write."""

import math
from functools import cache

from PIL import Image, ImageColor, ImageDraw, ImageFilter, ImageFont, ImageOps

from lettering import M_PLUS, has_glyph

EMOJI = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

_EMOJI_SIZE = 109  # the only size at which the font has bitmaps
_TILE = 384
_BADGE = 512
_OVERSAMPLING = 3
_INK = "#15123A"
_GOLD_HUE = "46"
# (centre x, centre y, size) in shares of the tile, for one to three emoji inside its circle.
_ARRANGEMENTS = {
    1: [(0.5, 0.5, 0.68)],
    2: [(0.29, 0.5, 0.41), (0.71, 0.5, 0.41)],
    3: [(0.31, 0.36, 0.36), (0.69, 0.36, 0.36), (0.5, 0.72, 0.36)],
}
_BADGE_ARRANGEMENT = [(0.5, 0.49, 0.54), (0.19, 0.77, 0.29), (0.82, 0.23, 0.27)]


@cache
def _emoji(sequence):
    font = ImageFont.truetype(EMOJI, _EMOJI_SIZE)
    image = Image.new("RGBA", (4 * _EMOJI_SIZE, 2 * _EMOJI_SIZE))
    ImageDraw.Draw(image).text((0, 0), sequence, font=font, embedded_color=True)
    bounds = image.getchannel("A").getbbox()
    if not bounds or bounds[2] > 1.5 * _EMOJI_SIZE:
        raise ValueError(f'"{sequence}" is not one emoji')
    # Drawing on a clear canvas leaves the colours multiplied by their alpha.
    return Image.frombytes("RGBa", image.size, image.tobytes()).convert("RGBA").crop(bounds)


def _place(canvas, sequence, x, y, size):
    side = round(size * canvas.width)
    emoji = ImageOps.contain(_emoji(sequence), (side, side), Image.LANCZOS).filter(ImageFilter.UnsharpMask(2, 60))
    corner = (round(x * canvas.width - emoji.width / 2), round(y * canvas.height - emoji.height / 2))
    shadow = Image.new("L", canvas.size)
    shadow.paste(emoji.getchannel("A").point(lambda alpha: alpha // 3), (corner[0], corner[1] + side // 40))
    layer = Image.new("RGBA", canvas.size, _INK)
    layer.putalpha(shadow.filter(ImageFilter.BoxBlur(side / 50)))
    canvas.alpha_composite(layer)
    canvas.alpha_composite(emoji, corner)


def _gradient(side, top, bottom):
    return ImageOps.colorize(Image.linear_gradient("L").resize((side, side)), top, bottom).convert("RGBA")


def _tile(side=_TILE):
    return _gradient(side, "#F7F8FF", "#D3D9FA")


def _save_tile(image, path):
    image.convert("RGB").resize((_TILE, _TILE), Image.LANCZOS).save(path, "JPEG", quality=88)


def flag_emoji(code):
    return "".join(chr(ord("🇦") + ord(letter) - ord("A")) for letter in code)


def picture(recipe, path):
    """One to three emoji with blanks between them."""
    sequences = recipe.split()
    if len(sequences) not in _ARRANGEMENTS:
        raise ValueError("a picture holds one to three emoji")
    tile = _tile()
    for sequence, place in zip(sequences, _ARRANGEMENTS[len(sequences)]):
        _place(tile, sequence, *place)
    _save_tile(tile, path)


def flag(recipe, path):
    tile = _tile()
    _place(tile, flag_emoji(recipe), 0.5, 0.5, 0.78)
    _save_tile(tile, path)


def glyph(recipe, path):
    """Signs and formulas that the game's own fonts lack."""
    fonts = [font for font in (DEJAVU, M_PLUS) if all(has_glyph(font, character) for character in recipe)]
    if not fonts:
        raise ValueError(f'no font has "{recipe}"')
    left, top, right, bottom = ImageFont.truetype(fonts[0], 100).getmask(recipe).getbbox()
    size = min(0.8 * _TILE, 100 * 0.76 * _TILE / math.hypot(right - left, bottom - top))
    ink = Image.new("L", (3 * _TILE, 3 * _TILE))
    font = ImageFont.truetype(fonts[0], round(size))
    ImageDraw.Draw(ink).text((_TILE, _TILE), recipe, 255, font, stroke_width=round(size / 70))
    ink = ink.crop(ink.getbbox())
    tile = _tile()
    tile.paste(_INK, ((_TILE - ink.width) // 2, (_TILE - ink.height) // 2), ink)
    _save_tile(tile, path)


def colour(recipe, path):
    _save_tile(Image.new("RGB", (_TILE, _TILE), recipe), path)


def figure(recipe, path):
    """Strokes through x,y points, "/" between strokes, drawn as stars joined by lines on a night sky."""
    strokes = [[complex(*map(float, point.split(","))) for point in part.split()] for part in recipe.split("/")]
    points = [point for stroke in strokes for point in stroke]
    xs, ys = [point.real for point in points], [point.imag for point in points]
    centre = complex(min(xs) + max(xs), min(ys) + max(ys)) / 2
    side = _TILE * _OVERSAMPLING
    scale = 0.39 * side / max(abs(point - centre) for point in points)

    def on_tile(point):
        offset = (point - centre) * scale
        return side / 2 + offset.real, side / 2 - offset.imag

    tile = _gradient(side, "#17124F", "#35239B")
    draw = ImageDraw.Draw(tile)
    for stroke in strokes:
        draw.line([on_tile(point) for point in stroke], "#B9BFE8", side // 60)
    radius = side / 42
    for x, y in map(on_tile, points):
        draw.ellipse((x - radius, y - radius, x + radius, y + radius), "#FFEB7A")
    _save_tile(tile, path)


def sprite(recipe, path):
    """One emoji at its own size on a clear ground."""
    _emoji(recipe).save(path, "PNG")


def badge(recipe, path):
    """A glossy disc of the given hue, with one large emoji and two small ones."""
    hue, *sequences = recipe.split()
    side = _BADGE * _OVERSAMPLING

    def shade(lightness):
        return ImageColor.getrgb(f"hsl({hue}, 82%, {lightness}%)")

    def disc(radius, y):
        mask = Image.new("L", (side, side))
        ImageDraw.Draw(mask).ellipse([side * at for at in (0.5 - radius, y - radius, 0.5 + radius, y + radius)], 255)
        return mask

    image = Image.new("RGBA", (side, side), shade(27) + (0,))
    image.paste(shade(27), mask=disc(0.43, 0.52))
    image.paste(_gradient(side, shade(66), shade(44)), mask=disc(0.43, 0.49))
    image.paste(_gradient(side, shade(93), shade(68)), mask=disc(0.385, 0.49))
    image = image.resize((_BADGE, _BADGE), Image.LANCZOS)
    for sequence, place in zip(sequences, _BADGE_ARRANGEMENT):
        _place(image, sequence, *place)
    image.save(path, "PNG")


def locked_badge(recipe, path):
    """The badge in the dusk of the sky."""
    badge(recipe, path)
    image = Image.open(path).convert("RGBA")
    dusk = ImageOps.colorize(image.convert("L"), "#1B1558", "#A9A2E6").convert("RGBA")
    dusk.putalpha(image.getchannel("A"))
    Image.blend(dusk, image, 0.4).save(path, "PNG")


def complete_badge(recipe, path):
    """The badge on a disc of gold."""
    badge(" ".join([_GOLD_HUE, *recipe.split()[1:]]), path)
