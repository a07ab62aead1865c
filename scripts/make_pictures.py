#!/usr/bin/env python3
"""Draw the pictures that Tarnwick carries (buttons, help icons, home picture, banner).

Every picture is drawn from scratch here with Pillow and the system fonts; nothing is
copied from elsewhere. The results are committed under assets/pictures/, so this script
is only a tool for regenerating them, not a build dependency of the program.

Requirements (Debian): python3-pil, fonts-liberation2, fonts-dejavu-core
    apt-get install -y python3-pil fonts-liberation2 fonts-dejavu-core

Usage (from the repository root; use /usr/bin/python3 where another Python without
Pillow comes first on PATH):
    python3 scripts/make_pictures.py            # writes assets/pictures/*
    python3 scripts/make_pictures.py OUTDIR     # writes into OUTDIR instead

The output is deterministic: running it twice gives the same pictures.
"""

import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

# ---------------------------------------------------------------------------
# The program's palette (named colours of the program's look).
ROW_A = (239, 237, 224)           # RowColourA
ROW_B = (235, 236, 237)           # RowColourB
HEADING = (85, 85, 85)            # HeadingColour
CALCULATED = (194, 211, 220)      # CalculatedColour
RESULT = (102, 154, 204)          # ResultColour
SUMMARY_BLUE = (50, 100, 155)     # SummaryBlueColour
CALCULATED2 = (210, 230, 210)     # CalculatedColour2
ACCENT_ORANGE = (247, 153, 57)    # AccentOrangeColour
TAB_ORANGE = (248, 154, 49)       # TabOrangeColour
DARK_BLUE = (0, 52, 171)          # DarkBlueColour (the bottom bars)
NAVY = (33, 64, 146)              # NavyColour (banner strip, retrieve button)
WHITE = (255, 255, 255)

FONT_DIRS = [
    "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/truetype/liberation",
    "/usr/share/fonts/truetype/dejavu",
]
BOLD_FONTS = ["LiberationSans-Bold.ttf", "DejaVuSans-Bold.ttf"]
REGULAR_FONTS = ["LiberationSans-Regular.ttf", "DejaVuSans.ttf"]


def font(size, bold=True):
    for name in BOLD_FONTS if bold else REGULAR_FONTS:
        for d in FONT_DIRS:
            path = os.path.join(d, name)
            if os.path.exists(path):
                return ImageFont.truetype(path, size)
    raise SystemExit("no Liberation Sans or DejaVu Sans font found (install fonts-liberation2)")


# ---------------------------------------------------------------------------
# Small drawing helpers.

def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighter(c, t):
    return mix(c, WHITE, t)


def darker(c, t):
    return mix(c, (0, 0, 0), t)


def vgradient(size, top, bottom, stops=None):
    """An RGB image of the given size, a vertical gradient from top to bottom colour.
    stops: optional list of (position 0..1, colour) for more than two colours."""
    w, h = size
    if stops is None:
        stops = [(0.0, top), (1.0, bottom)]
    img = Image.new("RGB", (1, h))
    px = img.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for i in range(len(stops) - 1):
            p0, c0 = stops[i]
            p1, c1 = stops[i + 1]
            if p0 <= t <= p1:
                px[0, y] = mix(c0, c1, (t - p0) / max(1e-9, p1 - p0))
                break
    return img.resize((w, h), Image.NEAREST)


def hgradient(size, stops):
    w, h = size
    img = Image.new("RGB", (w, 1))
    px = img.load()
    for x in range(w):
        t = x / max(1, w - 1)
        for i in range(len(stops) - 1):
            p0, c0 = stops[i]
            p1, c1 = stops[i + 1]
            if p0 <= t <= p1:
                px[x, 0] = mix(c0, c1, (t - p0) / max(1e-9, p1 - p0))
                break
    return img.resize((w, h), Image.NEAREST)


def rr_mask(size, box, radius):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).rounded_rectangle(box, radius=radius, fill=255)
    return m


def paste_fill(img, fill, mask):
    """Paint fill (a colour or an image of img's size) through mask."""
    if isinstance(fill, tuple):
        fill = Image.new("RGB", img.size, fill)
    img.paste(fill, (0, 0), mask)


def down(img, size):
    return img.resize(size, Image.LANCZOS)


def text_size(draw, text, fnt):
    l, t, r, b = draw.textbbox((0, 0), text, font=fnt)
    return r - l, b - t, l, t


def draw_text_centred(draw, cx, cy, text, fnt, fill):
    """Centre text on (cx, cy) by its ink box."""
    w, h, l, t = text_size(draw, text, fnt)
    draw.text((round(cx - w / 2 - l), round(cy - h / 2 - t)), text, font=fnt, fill=fill)


def fit_font(draw, text, max_w, size, min_size=8):
    while size > min_size:
        f = font(size)
        if text_size(draw, text, f)[0] <= max_w:
            return f
        size -= 1
    return font(min_size)


# ---------------------------------------------------------------------------
# Button faces. Step-bar buttons sit on the DarkBlueColour bar: normal is a blue
# face with a white caption, under the mouse an orange face with a navy caption.

SS = 4  # supersampling factor for shapes

NORMAL_FACE = ((44, 98, 206), (14, 58, 158), (4, 36, 120), (120, 160, 235))  # top, mid, bottom, rim
HOVER_FACE = ((253, 196, 128), (247, 153, 57), (226, 122, 26), (255, 226, 180))


def button_face(size, bg, face, radius=6, rim=True):
    """A rounded button face drawn at SS x, returned at final size (RGB)."""
    w, h = size
    W, H = w * SS, h * SS
    img = Image.new("RGB", (W, H), bg)
    top, mid, bottom, rim_c = face
    outer = (SS // 2, SS // 2, W - 1 - SS // 2, H - 1 - SS // 2)
    # dark outline
    paste_fill(img, darker(bottom, 0.35), rr_mask((W, H), outer, radius * SS))
    inner = (outer[0] + SS, outer[1] + SS, outer[2] - SS, outer[3] - SS)
    grad = vgradient((W, H), None, None, [(0.0, top), (0.5, mid), (1.0, bottom)])
    paste_fill(img, grad, rr_mask((W, H), inner, (radius - 1) * SS))
    if rim:
        # a soft light rim along the top half (gloss)
        gloss = Image.new("L", (W, H), 0)
        gd = ImageDraw.Draw(gloss)
        gd.rounded_rectangle((inner[0] + SS, inner[1] + SS, inner[2] - SS, inner[1] + (H // 2) - SS),
                             radius=(radius - 2) * SS, fill=70)
        gloss = gloss.filter(ImageFilter.GaussianBlur(SS))
        gloss = ImageChops.multiply(gloss, rr_mask((W, H), inner, (radius - 1) * SS))
        img.paste(Image.new("RGB", (W, H), rim_c), (0, 0), gloss)
    return down(img, size)


def draw_arrow(draw, cx, cy, size, direction, fill):
    """A solid chevron-like arrow, direction +1 right, -1 left, at final scale."""
    s = size
    d = direction
    pts = [
        (cx - d * s * 0.5, cy - s * 0.55),
        (cx + d * s * 0.1, cy - s * 0.55),
        (cx + d * s * 0.6, cy),
        (cx + d * s * 0.1, cy + s * 0.55),
        (cx - d * s * 0.5, cy + s * 0.55),
        (cx - d * s * 0.0, cy),
    ]
    draw.polygon(pts, fill=fill)


def arrow_layer(size, cx, cy, s, direction, fill, bg):
    """Anti-aliased arrow: returns (colour image, mask) at final size."""
    w, h = size
    m = Image.new("L", (w * SS, h * SS), 0)
    draw_arrow(ImageDraw.Draw(m), cx * SS, cy * SS, s * SS, direction, 255)
    m = down(m, size)
    return Image.new("RGB", size, fill), m


def caption_button(size, caption, direction, hover, bg, focus=False, font_size=13, radius=6):
    """A wide button with a caption and an arrow (direction +1 after the text, -1 before it,
    0 none)."""
    w, h = size
    img = button_face(size, bg, HOVER_FACE if hover else NORMAL_FACE, radius=radius)
    d = ImageDraw.Draw(img)
    text_c = NAVY if hover else WHITE
    arrow_c = DARK_BLUE if hover else ACCENT_ORANGE
    arrow_s = h * 0.42
    gap = 7
    avail = w - 16 - (arrow_s + gap if direction else 0)
    f = fit_font(d, caption, avail, font_size)
    tw, th, tl, tt = text_size(d, caption, f)
    total = tw + (arrow_s + gap if direction else 0)
    x0 = (w - total) / 2
    cy = h / 2
    if direction > 0:
        tx = x0
        ax = x0 + tw + gap + arrow_s * 0.45
    elif direction < 0:
        ax = x0 + arrow_s * 0.55
        tx = x0 + arrow_s + gap
    else:
        tx = x0
    if direction:
        col, m = arrow_layer(size, ax, cy, arrow_s, direction, arrow_c, bg)
        img.paste(col, (0, 0), m)
    # text shadow for the white caption on blue, for crispness
    ty = round(cy - th / 2 - tt)
    if not hover:
        d.text((round(tx - tl) + 1, ty + 1), caption, font=f, fill=darker(NORMAL_FACE[2], 0.3))
    d.text((round(tx - tl), ty), caption, font=f, fill=text_c)
    if focus:
        # keyboard focus: an orange ring inside the face and a dotted white line within it
        m = Image.new("L", (w * SS, h * SS), 0)
        md = ImageDraw.Draw(m)
        md.rounded_rectangle((SS * 1.5, SS * 1.5, w * SS - 1 - SS * 1.5, h * SS - 1 - SS * 1.5),
                             radius=(radius - 1) * SS, outline=255, width=2 * SS)
        img.paste(Image.new("RGB", size, ACCENT_ORANGE), (0, 0), down(m, size))
        for x in range(5, w - 5, 2):
            d.point((x, 4), fill=WHITE)
            d.point((x, h - 5), fill=WHITE)
        for y in range(5, h - 5, 2):
            d.point((4, y), fill=WHITE)
            d.point((w - 5, y), fill=WHITE)
    return img


# ---------------------------------------------------------------------------
# Icons of the 38 x 32 bar buttons, drawn at SS2 x on a transparent layer.

SS2 = 8


def icon_button(size, hover, painter):
    w, h = size
    img = button_face(size, DARK_BLUE, HOVER_FACE if hover else NORMAL_FACE, radius=5)
    W, H = w * SS2, h * SS2
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    main = NAVY if hover else WHITE
    detail = WHITE if hover else NORMAL_FACE[1]
    accent = DARK_BLUE if hover else ACCENT_ORANGE
    painter(ImageDraw.Draw(layer), W, H, main, detail, accent, hover)
    layer = layer.resize(size, Image.LANCZOS)
    img.paste(layer, (0, 0), layer)
    return img


def u(v):
    """Design unit of the icon grid (the 38 x 32 button) to supersampled pixels."""
    return v * SS2


def paint_disk(d, W, H, main, detail, accent, hover, plus=False):
    # a floppy disk of 18 x 18 centred (or shifted left for the plus badge)
    ox = 10 if not plus else 8
    oy = 7
    s = 18
    x0, y0, x1, y1 = u(ox), u(oy), u(ox + s), u(oy + s)
    cut = u(4)
    d.polygon([(x0 + u(1.5), y0), (x1 - cut, y0), (x1, y0 + cut), (x1, y1 - u(1.5)),
               (x1 - u(1.5), y1), (x0 + u(1.5), y1), (x0, y1 - u(1.5)), (x0, y0 + u(1.5))],
              fill=main)
    # metal shutter
    d.rectangle((x0 + u(4), y0, x1 - u(5), y0 + u(6)), fill=detail)
    d.rectangle((x1 - u(8.5), y0 + u(1.2), x1 - u(6.5), y0 + u(4.8)), fill=main)
    # label
    d.rounded_rectangle((x0 + u(3), y0 + u(9.5), x1 - u(3), y1 - u(1.8)), radius=u(1), fill=detail)
    lc = main
    for i in range(3):
        yy = y0 + u(11.5) + u(1.8) * i
        d.rectangle((x0 + u(5), yy, x1 - u(5), yy + u(0.7)), fill=lc)
    if plus:
        cx, cy, r = u(28.5), u(22.5), u(6)
        ring = detail if hover else DARK_BLUE
        d.ellipse((cx - r - u(1), cy - r - u(1), cx + r + u(1), cy + r + u(1)), fill=ring)
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=accent)
        t = u(1.1)
        a = u(3.6)
        pc = WHITE if not hover else WHITE
        d.rectangle((cx - a, cy - t, cx + a, cy + t), fill=pc)
        d.rectangle((cx - t, cy - a, cx + t, cy + a), fill=pc)


def paint_disk_plus(d, W, H, main, detail, accent, hover):
    paint_disk(d, W, H, main, detail, accent, hover, plus=True)


def paint_printer(d, W, H, main, detail, accent, hover):
    # paper going in (top)
    d.rectangle((u(13), u(5.5), u(25), u(13)), fill=main)
    d.rectangle((u(14.2), u(6.7), u(23.8), u(13)), fill=detail if hover else WHITE)
    # body
    d.rounded_rectangle((u(8), u(12), u(30), u(23)), radius=u(2.5), fill=main)
    # status light
    d.ellipse((u(25), u(14.2), u(27.4), u(16.6)), fill=accent)
    # output slot
    d.rectangle((u(11), u(19), u(27), u(20.4)), fill=detail)
    # paper coming out with lines
    d.rectangle((u(12.5), u(20), u(25.5), u(27.5)), fill=main)
    d.rectangle((u(13.7), u(20.4), u(24.3), u(26.3)), fill=detail)
    for i in range(2):
        yy = u(22) + u(2) * i
        d.rectangle((u(15.2), yy, u(22.8), yy + u(0.7)), fill=main)


def paint_bin(d, W, H, main, detail, accent, hover):
    # lid handle and lid
    d.rounded_rectangle((u(16), u(5.2), u(22), u(8.2)), radius=u(1), outline=main, width=int(u(1.3)))
    d.rounded_rectangle((u(10), u(7.6), u(28), u(10.2)), radius=u(1), fill=main)
    # can, slightly tapered
    d.polygon([(u(11.5), u(11.4)), (u(26.5), u(11.4)), (u(25.2), u(27)), (u(12.8), u(27))], fill=main)
    d.rounded_rectangle((u(12.8), u(25.5), u(25.2), u(27.2)), radius=u(1), fill=main)
    # ribs
    for x in (15.4, 19, 22.6):
        d.rounded_rectangle((u(x - 0.6), u(13.5), u(x + 0.6), u(24.8)), radius=u(0.6), fill=detail)
    if hover:
        pass


# ---------------------------------------------------------------------------
# Help icons: a "?" in a circle on the row's background colour.

def help_icon(bg, ring, face, mark, glow=None):
    w, h = 26, 25
    S = 8
    W, H = w * S, h * S
    img = Image.new("RGB", (W, H), bg)
    d = ImageDraw.Draw(img)
    cx, cy, r = W / 2, H / 2, 10.6 * S
    if glow is not None:
        gl = Image.new("L", (W, H), 0)
        ImageDraw.Draw(gl).ellipse((cx - r - 1.2 * S, cy - r - 1.2 * S, cx + r + 1.2 * S, cy + r + 1.2 * S),
                                   fill=170)
        gl = gl.filter(ImageFilter.GaussianBlur(0.9 * S))
        img.paste(Image.new("RGB", (W, H), glow), (0, 0), gl)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=ring)
    r2 = r - 1.3 * S
    grad = vgradient((W, H), None, None, [(0.0, lighter(face, 0.28)), (0.5, face), (1.0, darker(face, 0.18))])
    paste_fill(img, grad, _ellipse_mask((W, H), (cx - r2, cy - r2, cx + r2, cy + r2)))
    img = down(img, (w, h))
    d = ImageDraw.Draw(img)
    f = font(16)
    draw_text_centred(d, w / 2, h / 2, "?", f, mark)
    return img


def _ellipse_mask(size, box):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).ellipse(box, fill=255)
    return m


# ---------------------------------------------------------------------------
# The incident-retrieval button (500 x 45) and the return button (290 x 32).

def retrieve_button(hover):
    w, h = 500, 45
    bg = ROW_A
    if hover:
        face = HOVER_FACE
    else:
        face = (lighter(NAVY, 0.22), NAVY, darker(NAVY, 0.25), lighter(NAVY, 0.55))
    img = button_face((w, h), bg, face, radius=7)
    # a small database (cylinder stack) icon on the left
    S = 8
    W, H = w * S, h * S
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    ic = NAVY if hover else ACCENT_ORANGE
    cut = lighter(face[1], 0.0)
    x0, x1 = 22 * S, 46 * S
    top, bot = 9 * S, 36 * S
    ry = 3.2 * S
    d.rectangle((x0, top + ry, x1, bot - ry), fill=ic)
    d.ellipse((x0, bot - 2 * ry, x1, bot), fill=ic)
    for yy in (top + 9.5 * S, top + 18.5 * S):
        d.arc((x0, yy - 2 * ry, x1, yy), 0, 180, fill=cut, width=int(1.6 * S))
    d.ellipse((x0, top, x1, top + 2 * ry), fill=ic)
    d.ellipse((x0 + 1.6 * S, top + 1.1 * S, x1 - 1.6 * S, top + 2 * ry - 1.1 * S), fill=lighter(ic, 0.35))
    # a downward arrow beside it (pulling the records in)
    ax = 56 * S
    d.rectangle((ax - 1.4 * S, 12 * S, ax + 1.4 * S, 25 * S), fill=ic)
    d.polygon([(ax - 5 * S, 23 * S), (ax + 5 * S, 23 * S), (ax, 31 * S)], fill=ic)
    layer = layer.resize((w, h), Image.LANCZOS)
    img.paste(layer, (0, 0), layer)
    d = ImageDraw.Draw(img)
    caption = "RETRIEVE INCIDENTS FROM THE DATABASE"
    f = fit_font(d, caption, w - 110, 18)
    text_c = NAVY if hover else ACCENT_ORANGE
    tw, th, tl, tt = text_size(d, caption, f)
    tx = 70 + (w - 80 - tw) / 2
    ty = round(h / 2 - th / 2 - tt)
    if not hover:
        d.text((round(tx - tl) + 1, ty + 1), caption, font=f, fill=darker(NAVY, 0.5))
    d.text((round(tx - tl), ty), caption, font=f, fill=text_c)
    return img


def return_button(hover):
    return caption_button((290, 32), "RETURN TO WHERE YOU WERE", -1, hover, DARK_BLUE, font_size=14)


# ---------------------------------------------------------------------------
# The home picture (678 x 1130): a calm, abstract picture of a safe workplace.

def gear_polygon(cx, cy, r_out, r_in, teeth, phase=0.0):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        k = i % 4
        r = r_out if k in (1, 2) else r_in
        # slightly narrower tooth tops
        da = (math.pi / n) * (0.25 if k == 1 else -0.25 if k == 2 else 0)
        pts.append((cx + r * math.cos(a + da), cy + r * math.sin(a + da)))
    return pts


def home_picture():
    w, h = 678, 1130
    S = 2
    W, H = w * S, h * S
    # calm sky: navy at the top (meets the banner strip) fading into cream
    img = vgradient((W, H), None, None, [
        (0.0, (58, 92, 170)),
        (0.16, (128, 160, 210)),
        (0.42, (214, 224, 234)),
        (0.70, ROW_A),
        (1.0, (226, 222, 205)),
    ])
    d = ImageDraw.Draw(img, "RGBA")

    def P(v):
        return v * S

    # a low sun
    sun = Image.new("L", (W, H), 0)
    ImageDraw.Draw(sun).ellipse((P(330), P(150), P(630), P(450)), fill=150)
    sun = sun.filter(ImageFilter.GaussianBlur(P(40)))
    img.paste(Image.new("RGB", (W, H), (255, 214, 160)), (0, 0), sun)
    d = ImageDraw.Draw(img, "RGBA")
    d.ellipse((P(420), P(240), P(540), P(360)), fill=(255, 226, 180, 200))

    # soft clouds, each one shape made of a few overlapping puffs
    for (x, y, s) in ((60, 150, 1.0), (300, 95, 0.7), (470, 470, 0.8)):
        cloud = Image.new("L", (W, H), 0)
        cd = ImageDraw.Draw(cloud)
        for (dx, dy, r) in ((0, 20, 34), (40, 0, 46), (90, 18, 36), (45, 30, 40)):
            rr = r * s
            cd.ellipse((P(x + dx * s - rr), P(y + dy * s - rr), P(x + dx * s + rr), P(y + dy * s + rr)),
                       fill=110)
        cd.rectangle((P(x - 60 * s), P(y + 38 * s), P(x + 150 * s), P(y + 90 * s)), fill=0)
        cloud = cloud.filter(ImageFilter.GaussianBlur(P(2)))
        img.paste(Image.new("RGB", (W, H), WHITE), (0, 0), cloud)
    d = ImageDraw.Draw(img, "RGBA")

    # a quiet skyline of workshops and a chimney, in muted blue-greys
    far = (150, 170, 200)
    near = (118, 142, 182)
    d.rectangle((P(0), P(560), P(120), P(700)), fill=far)
    d.polygon([(P(120), P(700)), (P(120), P(600)), (P(170), P(570)), (P(220), P(600)), (P(270), P(570)),
               (P(320), P(600)), (P(320), P(700))], fill=far)
    d.rectangle((P(520), P(520), P(678), P(700)), fill=far)
    d.rectangle((P(545), P(430), P(570), P(520)), fill=far)
    d.rectangle((P(330), P(610), P(520), P(700)), fill=near)
    d.rectangle((P(40), P(630), P(200), P(700)), fill=near)
    for i in range(4):
        x = 350 + i * 42
        d.rectangle((P(x), P(630), P(x + 22), P(650)), fill=(205, 215, 232))
    for i in range(3):
        x = 58 + i * 48
        d.rectangle((P(x), P(648), P(x + 26), P(664)), fill=(205, 215, 232))

    # ground
    ground = vgradient((W, P(430)), None, None, [(0.0, (226, 222, 205)), (1.0, (214, 208, 186))])
    img.paste(ground, (0, P(700)))
    d = ImageDraw.Draw(img, "RGBA")

    # large gear behind the hard hat
    gear_c = (33, 64, 146, 235)
    g = gear_polygon(P(250), P(450), P(175), P(148), 12, phase=0.12)
    d.polygon(g, fill=gear_c)
    d.ellipse((P(250 - 122), P(450 - 122), P(250 + 122), P(450 + 122)), fill=(48, 84, 168, 255))
    d.ellipse((P(250 - 70), P(450 - 70), P(250 + 70), P(450 + 70)), fill=(33, 64, 146, 255))
    # small gear
    g2 = gear_polygon(P(475), P(610), P(88), P(72), 9, phase=0.3)
    d.polygon(g2, fill=(0, 52, 171, 230))
    d.ellipse((P(475 - 56), P(610 - 56), P(475 + 56), P(610 + 56)), fill=(40, 90, 190, 255))
    d.ellipse((P(475 - 26), P(610 - 26), P(475 + 26), P(610 + 26)), fill=(226, 222, 205, 255))

    # the hard hat
    hat = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    hd = ImageDraw.Draw(hat)
    cx, base = 250, 520
    dome = (cx - 150, base - 185, cx + 150, base + 115)
    hat_grad = vgradient((W, H), None, None, [(0.0, (255, 196, 110)), (0.40, TAB_ORANGE), (0.55, (222, 120, 22)),
                                              (1.0, (222, 120, 22))])
    m = Image.new("L", (W, H), 0)
    md = ImageDraw.Draw(m)
    md.chord(tuple(P(v) for v in dome), 180, 360, fill=255)
    hat.paste(hat_grad, (0, 0), m)
    hd = ImageDraw.Draw(hat)
    # ridge along the top
    hd.chord((P(cx - 38), P(base - 190), P(cx + 38), P(base + 120)), 180, 360, fill=(255, 178, 80, 255))
    hd.chord((P(cx - 22), P(base - 182), P(cx + 22), P(base + 100)), 180, 360, fill=(255, 206, 140, 255))
    # brim
    hd.rounded_rectangle((P(cx - 190), P(base - 16), P(cx + 190), P(base + 14)), radius=P(15),
                         fill=(214, 112, 18, 255))
    hd.rounded_rectangle((P(cx - 186), P(base - 16), P(cx + 186), P(base - 4)), radius=P(8),
                         fill=(250, 170, 80, 255))
    # a gloss highlight on the dome
    gl = Image.new("L", (W, H), 0)
    ImageDraw.Draw(gl).ellipse((P(cx - 115), P(base - 160), P(cx - 40), P(base - 70)), fill=110)
    gl = gl.filter(ImageFilter.GaussianBlur(P(12)))
    gl = ImageChops.multiply(gl, m)
    hat.paste(Image.new("RGBA", (W, H), (255, 245, 225, 255)), (0, 0), gl)
    # a small white cross badge (health) on the dome
    hd = ImageDraw.Draw(hat)
    bx, by = cx + 70, base - 70
    hd.ellipse((P(bx - 26), P(by - 26), P(bx + 26), P(by + 26)), fill=(255, 255, 255, 235))
    hd.rectangle((P(bx - 16), P(by - 5.5), P(bx + 16), P(by + 5.5)), fill=(46, 150, 90, 255))
    hd.rectangle((P(bx - 5.5), P(by - 16), P(bx + 5.5), P(by + 16)), fill=(46, 150, 90, 255))
    # shadow of the hat on the gear
    sh = hat.split()[3].filter(ImageFilter.GaussianBlur(P(8)))
    sh_img = Image.new("RGBA", (W, H), (10, 20, 60, 0))
    sh_img.putalpha(sh.point(lambda v: int(v * 0.35)))
    img.paste(sh_img, (P(6), P(12)), sh_img)
    img.paste(hat, (0, 0), hat)
    d = ImageDraw.Draw(img, "RGBA")

    # a card with a rising bar chart
    card = (60, 760, 620, 1060)
    shadow = Image.new("L", (W, H), 0)
    ImageDraw.Draw(shadow).rounded_rectangle(tuple(P(v) for v in (card[0] + 6, card[1] + 10, card[2] + 6,
                                                                   card[3] + 10)), radius=P(22), fill=90)
    shadow = shadow.filter(ImageFilter.GaussianBlur(P(10)))
    img.paste(Image.new("RGB", (W, H), (120, 110, 80)), (0, 0), shadow)
    d = ImageDraw.Draw(img, "RGBA")
    d.rounded_rectangle(tuple(P(v) for v in card), radius=P(22), fill=(252, 251, 246, 255),
                        outline=(205, 200, 180, 255), width=P(2))
    # grid lines
    for i in range(4):
        y = 1010 - i * 60
        d.line((P(100), P(y), P(580), P(y)), fill=(225, 222, 210, 255), width=P(2))
    d.line((P(100), P(1010), P(580), P(1010)), fill=(150, 150, 150, 255), width=P(3))
    bars = [55, 85, 120, 155, 190]
    cols = [(194, 211, 220), (150, 185, 215), (102, 154, 204), (50, 100, 155), (33, 64, 146)]
    bw = 62
    xs = []
    for i, (bh, c) in enumerate(zip(bars, cols)):
        x = 125 + i * 92
        xs.append(x + bw / 2)
        d.rounded_rectangle((P(x), P(1010 - bh), P(x + bw), P(1010)), radius=P(8), fill=c + (255,))
        d.rectangle((P(x), P(1000), P(x + bw), P(1010)), fill=c + (255,))
    # trend line with an arrow head
    pts = [(xs[i], 1010 - bars[i] - 38) for i in range(len(bars))]
    d.line([(P(x), P(y)) for x, y in pts], fill=ACCENT_ORANGE + (255,), width=P(7), joint="curve")
    for x, y in pts[:-1]:
        d.ellipse((P(x - 9), P(y - 9), P(x + 9), P(y + 9)), fill=(255, 255, 255, 255),
                  outline=ACCENT_ORANGE + (255,), width=P(4))
    x1, y1 = pts[-1]
    x0, y0 = pts[-2]
    ang = math.atan2(y1 - y0, x1 - x0)
    tip = (x1 + 22 * math.cos(ang), y1 + 22 * math.sin(ang))
    left = (x1 + 24 * math.cos(ang + 2.3), y1 + 24 * math.sin(ang + 2.3))
    right = (x1 + 24 * math.cos(ang - 2.3), y1 + 24 * math.sin(ang - 2.3))
    d.polygon([(P(tip[0]), P(tip[1])), (P(left[0]), P(left[1])), (P(right[0]), P(right[1]))],
              fill=ACCENT_ORANGE + (255,))
    # a coin stack beside the chart title area (cost and benefit)
    for i in range(4):
        y = 830 - i * 13
        d.ellipse((P(96), P(y - 12), P(156), P(y + 12)), fill=(230, 160, 40, 255), outline=(190, 120, 20, 255),
                  width=P(2))
    d.ellipse((P(104), P(791 - 8), P(148), P(791 + 8)), fill=(250, 200, 100, 255))

    # a shield with a check mark beside the coins
    sx, sy = 215, 812
    shield = [(sx - 34, sy - 34), (sx, sy - 46), (sx + 34, sy - 34), (sx + 34, sy + 4), (sx, sy + 44),
              (sx - 34, sy + 4)]
    d.polygon([(P(x), P(y)) for x, y in shield], fill=(46, 150, 90, 255))
    inner = [(sx - 26, sy - 28), (sx, sy - 37), (sx + 26, sy - 28), (sx + 26, sy + 2), (sx, sy + 34),
             (sx - 26, sy + 2)]
    d.polygon([(P(x), P(y)) for x, y in inner], fill=(70, 180, 115, 255))
    d.line([(P(sx - 14), P(sy - 2)), (P(sx - 3), P(sy + 10)), (P(sx + 16), P(sy - 15))],
           fill=(255, 255, 255, 255), width=P(7), joint="curve")

    # a gentle wave at the bottom, darkening to the navy footer
    wave = Image.new("L", (W, H), 0)
    wd = ImageDraw.Draw(wave)
    pts = [(0, H)]
    for x in range(0, w + 1, 6):
        pts.append((P(x), P(1090 + 12 * math.sin(x / 90.0))))
    pts.append((W, H))
    wd.polygon(pts, fill=255)
    img.paste(Image.new("RGB", (W, H), (58, 92, 170)), (0, 0), wave)
    wave2 = Image.new("L", (W, H), 0)
    wd = ImageDraw.Draw(wave2)
    pts = [(0, H)]
    for x in range(0, w + 1, 6):
        pts.append((P(x), P(1108 + 9 * math.sin(x / 70.0 + 1.7))))
    pts.append((W, H))
    wd.polygon(pts, fill=255)
    img.paste(Image.new("RGB", (W, H), NAVY), (0, 0), wave2)

    return down(img, (w, h))


# ---------------------------------------------------------------------------
# The banner (1500 x 163). The program shows it at the left of the navy banner strip and
# lays its own title labels over the strip; so the band is NavyColour wherever those labels
# stand, the emblem is at the left, and the title drawn here sits where the labels go.

def banner():
    w, h = 1500, 163
    S = 2
    W, H = w * S, h * S
    img = hgradient((W, H), [(0.0, (8, 40, 120)), (0.18, (0, 52, 171)), (0.30, NAVY), (1.0, NAVY)])
    d = ImageDraw.Draw(img, "RGBA")

    def P(v):
        return v * S

    # faint diagonal light streaks over the left part
    streaks = Image.new("L", (W, H), 0)
    sd = ImageDraw.Draw(streaks)
    for i, x in enumerate((40, 150, 250, 330)):
        sd.polygon([(P(x), P(h)), (P(x + 60), P(h)), (P(x + 160), 0), (P(x + 100), 0)], fill=22 + 6 * i)
    streaks = streaks.filter(ImageFilter.GaussianBlur(P(6)))
    fade = hgradient((W, H), [(0.0, (255, 255, 255)), (0.22, (255, 255, 255)), (0.30, (0, 0, 0)),
                              (1.0, (0, 0, 0))]).convert("L")
    streaks = ImageChops.multiply(streaks, fade)
    img.paste(Image.new("RGB", (W, H), (160, 190, 255)), (0, 0), streaks)
    d = ImageDraw.Draw(img, "RGBA")

    # emblem: an orange gear ring holding a white shield with a rising chart
    cx, cy = 150, 82
    g = gear_polygon(P(cx), P(cy), P(64), P(54), 12, phase=0.1)
    d.polygon(g, fill=TAB_ORANGE + (255,))
    d.ellipse((P(cx - 46), P(cy - 46), P(cx + 46), P(cy + 46)), fill=(0, 52, 171, 255))
    shield = [(cx - 30, cy - 30), (cx, cy - 40), (cx + 30, cy - 30), (cx + 30, cy + 6), (cx, cy + 40),
              (cx - 30, cy + 6)]
    d.polygon([(P(x), P(y)) for x, y in shield], fill=(255, 255, 255, 255))
    for i, bh in enumerate((12, 20, 30)):
        x = cx - 19 + i * 14
        d.rectangle((P(x), P(cy + 14 - bh), P(x + 10), P(cy + 14)), fill=(33, 64, 146, 255))
    d.line([(P(cx - 20), P(cy - 2)), (P(cx - 4), P(cy - 12)), (P(cx + 4), P(cy - 6)), (P(cx + 20), P(cy - 24))],
           fill=ACCENT_ORANGE + (255,), width=P(4), joint="curve")
    d.polygon([(P(cx + 24), P(cy - 29)), (P(cx + 13), P(cy - 26)), (P(cx + 22), P(cy - 18))],
              fill=ACCENT_ORANGE + (255,))

    # thin orange rule along the bottom
    d.rectangle((0, P(h - 5), W, P(h - 3)), fill=TAB_ORANGE + (255,))
    img = down(img, (w, h))
    # No words here: the home page sets its own title labels over the band.
    return img


# ---------------------------------------------------------------------------

def save(img, outdir, name, listing, number, role):
    path = os.path.join(outdir, name)
    if name.endswith(".jpg"):
        img.convert("RGB").save(path, "JPEG", quality=90, optimize=True, subsampling=0)
    else:
        # full colour: the gradients would band in a 256-colour palette
        out = img.convert("RGB")
        out.save(path, "PNG", optimize=True)
    listing.append((number, name, img.size, role))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "pictures")
    os.makedirs(outdir, exist_ok=True)
    L = []
    save(home_picture(), outdir, "13-home.png", L, 13, "home page picture")
    save(caption_button((140, 32), "NEXT STEP", 1, False, DARK_BLUE), outdir, "14-next-step.jpg", L, 14,
         "next-step button")
    save(caption_button((140, 32), "NEXT STEP", 1, True, DARK_BLUE), outdir, "15-next-step-hover.jpg", L, 15,
         "next-step button under the mouse")
    save(caption_button((140, 32), "PREVIOUS STEP", -1, False, DARK_BLUE), outdir, "16-previous-step.jpg", L,
         16, "previous-step button")
    save(caption_button((140, 32), "PREVIOUS STEP", -1, True, DARK_BLUE), outdir,
         "17-previous-step-hover.jpg", L, 17, "previous-step button under the mouse")
    save(icon_button((38, 32), False, paint_disk), outdir, "25-save-current.png", L, 25,
         "\"SAVE CURRENT\" button (disk)")
    save(icon_button((38, 32), True, paint_disk), outdir, "26-save-current-hover.png", L, 26,
         "\"SAVE CURRENT\" button under the mouse")
    save(icon_button((38, 32), False, paint_disk_plus), outdir, "27-save-as-new.png", L, 27,
         "\"SAVE AS NEW\" button (disk with a plus)")
    save(icon_button((38, 32), True, paint_disk_plus), outdir, "28-save-as-new-hover.png", L, 28,
         "\"SAVE AS NEW\" button under the mouse")
    save(icon_button((38, 32), False, paint_printer), outdir, "29-print.png", L, 29, "print button (printer)")
    save(icon_button((38, 32), True, paint_printer), outdir, "30-print-hover.png", L, 30,
         "print button under the mouse")
    save(icon_button((38, 32), False, paint_bin), outdir, "32-delete.png", L, 32, "delete button (bin)")
    save(icon_button((38, 32), True, paint_bin), outdir, "33-delete-hover.png", L, 33,
         "delete button under the mouse")
    save(return_button(False), outdir, "36-return.png", L, 36, "return button of the Understanding page")
    save(return_button(True), outdir, "37-return-hover.png", L, 37,
         "return button of the Understanding page under the mouse")
    # help icons, one per row background colour
    dark_face = DARK_BLUE
    for num, name, bg, ring, face, mark, role in (
        (40, "40-help-row-a.png", ROW_A, WHITE, dark_face, WHITE, "RowColourA rows"),
        (41, "41-help-row-b.png", ROW_B, WHITE, dark_face, WHITE, "RowColourB rows"),
        (42, "42-help-heading.png", HEADING, WHITE, ACCENT_ORANGE, WHITE, "HeadingColour rows"),
        (43, "43-help-calculated.png", CALCULATED, WHITE, dark_face, WHITE, "CalculatedColour rows"),
        (44, "44-help-result.png", RESULT, WHITE, NAVY, WHITE, "ResultColour rows"),
        (45, "45-help-summary.png", SUMMARY_BLUE, WHITE, ACCENT_ORANGE, WHITE, "SummaryBlueColour rows"),
        (47, "47-help-calculated2.png", CALCULATED2, WHITE, dark_face, WHITE, "CalculatedColour2 rows"),
    ):
        save(help_icon(bg, ring, face, mark), outdir, name, L, num, "help icon on " + role)
    save(retrieve_button(False), outdir, "48-retrieve-incidents.png", L, 48,
         "incident-retrieval button of an analysis's Step 3")
    save(retrieve_button(True), outdir, "49-retrieve-incidents-hover.png", L, 49,
         "incident-retrieval button under the mouse")
    save(caption_button((140, 32), "NEXT STEP", 1, False, DARK_BLUE, focus=True), outdir,
         "50-next-step-focus.png", L, 50, "next-step button with the keyboard focus")
    save(help_icon(DARK_BLUE, WHITE, ACCENT_ORANGE, DARK_BLUE, glow=(90, 140, 255)), outdir,
         "51-help-highlight.png", L, 51, "highlighted help icon (dark blue rows, under the mouse)")
    save(banner(), outdir, "52-banner.png", L, 52, "home page banner")
    for num, name, size, role in sorted(L):
        print("%2d  %-32s %4d x %-4d  %s" % (num, name, size[0], size[1], role))


if __name__ == "__main__":
    main()
