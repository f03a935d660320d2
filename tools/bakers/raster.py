"""What the picture bakers share: SVG to pixels, and pixels to files."""

import io
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

ASSETS = Path("assets")


def render(picture):
    svg = (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{picture.width}" height="{picture.height}">{picture.draw()}</svg>'
    )
    done = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
    if done.returncode:
        raise SystemExit(f"{picture.name}: {done.stderr.decode().strip()}")
    return Image.open(io.BytesIO(done.stdout)).convert("RGBA")


def render_all(pictures):
    """The pictures' pixels by name."""
    pictures = list(pictures)
    with ThreadPoolExecutor() as pool:
        return dict(zip((picture.name for picture in pictures), pool.map(render, pictures)))


def save(image, name):
    path = ASSETS / name
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=90, subsampling=0)
    else:
        image.save(path, optimize=True)
