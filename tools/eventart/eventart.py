"""Draws every calendar event's pictures from the shared templates.

An event brings only what is its own: a palette in palettes.json and events/NAME.svg, whose definitions hold an
`emblem` (400 units across, centred), a small `motif` (100 across, centred) and a `scene` (1440 x 480, standing on its
lower edge, with its ground drawn as paths from its left edge, "M0 …", that close there, "…H0z"). Drawings fill with `url(#NAME)` of any paint in palettes.json.

Usage: eventart.py OUTPUT_FOLDER
"""

import json
import random
import re
import sys
from pathlib import Path
from string import Template

HERE = Path(__file__).parent


def gradients(paints, drawing):
    """The top-to-bottom gradients that the drawing refers to."""
    return "".join(
        f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>\n'
        for name, (top, bottom) in paints.items()
        if f"url(#{name})" in drawing
    )


def stars(dice, count, height):
    return "\n".join(
        f'<circle cx="{dice.randrange(40, 1400)}" cy="{dice.randrange(30, height)}" r="{dice.randint(2, 5)}" '
        f'fill="#FFF" fill-opacity="{dice.uniform(0.2, 0.8):.2f}"/>'
        for _ in range(count)
    )


def motifs(dice, rows):
    """Motifs drifting down the screen, one to a grid cell so that they never touch."""
    return "\n".join(
        f'<use xlink:href="#motif" opacity="{dice.uniform(0.1, 0.24):.2f}" transform="translate('
        f"{column * 440 + row % 2 * 220 + dice.randrange(90, 260)} {row * 310 + dice.randrange(80, 240)}) "
        f'rotate({dice.randint(-35, 35)}) scale({dice.uniform(0.7, 1.4):.2f})"/>'
        for row in range(rows)
        for column in range(3)
    )


def split_scene(definitions):
    """The scene's ground, the shapes that span its whole width, apart from what stands on it: a level's background
    spreads the ground from edge to edge and keeps the rest small in the middle, clear of the buttons in its corners."""
    scene = re.search(r'<g id="scene">(.*)</g>', definitions, re.S).group(1)
    ground = re.findall(r'<path d="M0 [^"]*H0z"[^>]*/>', scene)
    props = scene
    for shape in ground:
        props = props.replace(shape, "")
    return f'<g id="ground">{"".join(ground)}</g>\n<g id="props">{props}</g>\n'


def draw_event(name, palette, paints, folder):
    definitions = re.search(r"<defs>(.*)</defs>", (HERE / "events" / f"{name}.svg").read_text(), re.S).group(1)
    definitions += split_scene(definitions)
    paints = paints | palette
    dice = random.Random(name)
    values = {f"{paint}{end}": colour for paint in palette for end, colour in zip(("Top", "Bottom"), palette[paint])}
    values |= {"stars": stars(dice, 90, 2400), "headerStars": stars(dice, 30, 300), "motifs": motifs(dice, 8)}

    folder.mkdir(parents=True, exist_ok=True)
    for template in (HERE / "templates").glob("*.svg"):
        text = Template(template.read_text())
        own = definitions if "xlink:href" in text.safe_substitute(values) else ""
        used = gradients(paints, text.template + own)
        (folder / template.name).write_text(text.substitute(values, definitions=used + own))


def main():
    book = json.loads((HERE / "palettes.json").read_text())
    for name, palette in book["events"].items():
        draw_event(name, palette, book["paints"], Path(sys.argv[1]) / name)


if __name__ == "__main__":
    main()
