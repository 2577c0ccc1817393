#!/usr/bin/env python3
"""Draws the program's picture resources and writes them under res/.

Pictures drawn:
  - skin frame: top band and corners 140, 142, 143; bottom band and
    corners 141, 144, 145 (light blue, rounded outer corners);
  - notice bar: right cap 156, left cap with the notice icon 157, middle 158;
  - title logo 161 and the line above the banner 162;
  - calculator button 167 / 169 and the command buttons 190 / 191,
    192 / 193, 199 / 200, 202 / 203 (normal / pressed);
  - spin arrows 171 / 172 and the input-box faces 174 / 201;
  - the program icon (icons/128.png and icons/wendrup-<size>.png);
  - the built-in banner gif/184.gif (one frame with a transparent colour);
  - the report's three header pictures (report/*.png) and, for the report
    template, their data addresses (report/ReportPictures.cmake), so the
    saved report shows them without fetching anything;
  - pictures.qrc, the resource collection the program reads them from
    (":/BITMAP/<id>", ":/GIF/184", ":/ICON/128").

Each picture of the program is drawn twice: at its size, and at twice its
size for screens of twice the density, under Qt's "@2x" name beside it
("140@2x.bmp", ":/BITMAP/140@2x"). The larger one is drawn anew, not
enlarged, so its edges and text stay sharp.

Needs Python 3 with Pillow (Debian: python3-pil) and the Nanum fonts
(Debian: fonts-nanum). Run from the repository root:

    python3 tools/make_pictures.py

The output is the same, byte for byte, on every run.
"""

import pathlib
import sys

try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:
    sys.exit("Pillow is missing: install python3-pil")

ROOT = pathlib.Path(__file__).resolve().parent.parent
RES = ROOT / "res"
FONT_DIR = pathlib.Path("/usr/share/fonts/truetype/nanum")

# Shapes are drawn this many times larger and scaled down, for smooth edges.
SS = 8

WHITE = (255, 255, 255)
SKIN = (156, 180, 214)          # frame colour; the edge labels use it too
NOTICE_DARK = (76, 76, 76)
NOTICE_RIM = (226, 232, 241)
NAVY = (30, 58, 112)

# Height of the top band; the notice bar starts on its last row.
BAND_H = 41


# --- helpers -----------------------------------------------------------------

def font(name, size):
    # The basic layout engine needs no shaping library, so every machine
    # renders the same pixels; Hangul syllables need no shaping anyway.
    return ImageFont.truetype(str(FONT_DIR / name), size,
                              layout_engine=ImageFont.Layout.BASIC)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def darker(c, f):
    return tuple(int(round(x * f)) for x in c)


def vgradient(w, h, top, bottom):
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w - 1, y)], fill=mix(top, bottom, y / max(h - 1, 1)))
    return img


def rounded_mask(w, h, r, box=None):
    """Smooth coverage mask of a rounded rectangle (box in pixels, inclusive
    of its left/top and exclusive of its right/bottom)."""
    x0, y0, x1, y1 = box if box else (0, 0, w, h)
    big = Image.new("L", (w * SS, h * SS), 0)
    ImageDraw.Draw(big).rounded_rectangle(
        [x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], radius=r * SS, fill=255)
    return big.resize((w, h), Image.Resampling.BOX)


def smooth_shape(w, h, paint):
    """Coverage mask of whatever `paint(draw, scale)` draws at SS scale."""
    big = Image.new("L", (w * SS, h * SS), 0)
    paint(ImageDraw.Draw(big), SS)
    return big.resize((w, h), Image.Resampling.BOX)


def fill_mask(img, colour, mask):
    img.paste(Image.new("RGB", img.size, colour), (0, 0), mask)


def draw_text_centred(img, rect, text, f, colour, shadow=None, dx=0, dy=0, k=1):
    """Draws text centred on its inked pixels, at whole-pixel positions so
    that the hinted glyphs stay sharp; the shadow lies k pixels lower."""
    x0, y0, x1, y1 = rect
    probe = Image.new("L", (img.width * 2 + 64, img.height * 2 + 64), 0)
    ImageDraw.Draw(probe).text((32, 32), text, font=f, fill=255)
    bl, bt, br, bb = probe.getbbox()
    bl, bt, br, bb = bl - 32, bt - 32, br - 32, bb - 32
    x = x0 + (x1 - x0 - (br - bl)) // 2 - bl + dx
    y = y0 + (y1 - y0 - (bb - bt) + 1) // 2 - bt + dy
    d = ImageDraw.Draw(img)
    if shadow:
        d.text((x, y + k), text, font=f, fill=shadow)
    d.text((x, y), text, font=f, fill=colour)


def thick_polyline(d, pts, width):
    """Polyline of quads with round joints; the wide lines of ImageDraw
    leave pinholes at sharp joints."""
    h = width / 2
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
        nx, ny = -(y1 - y0) / length * h, (x1 - x0) / length * h
        d.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                   (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], fill=255)
    for x, y in pts[1:-1]:
        d.ellipse([x - h, y - h, x + h, y + h], fill=255)


def at_scale(name, k):
    """The resource name of a picture drawn k times larger."""
    return name if k == 1 else f"{name}@{k}x"


def save_bmp(img, ident, k=1):
    path = RES / "bitmaps" / f"{at_scale(ident, k)}.bmp"
    path.parent.mkdir(parents=True, exist_ok=True)
    img.convert("RGB").save(path, format="BMP")


def band_colour(row, frame_row):
    """Colour of the top band at `row` (0 to 40, fractions between rows): a
    2-px frame at top and bottom (by the whole `frame_row`) and a light glassy
    gradient between."""
    if frame_row < 2 or frame_row >= BAND_H - 2:
        return SKIN
    t = min(max((row - 2) / (BAND_H - 5), 0.0), 1.0)
    return mix((224, 233, 246), (170, 192, 223), t)


def band_background(w, h, top, k=1):
    """A piece of the top band, `h` rows from row `top`, drawn k times larger."""
    img = Image.new("RGB", (w * k, h * k))
    d = ImageDraw.Draw(img)
    for y in range(h * k):
        # The centre of pixel row y, in rows of the band.
        row = top + (y + 0.5) / k - 0.5
        d.line([(0, y), (w * k - 1, y)], fill=band_colour(row, top + y // k))
    return img


def button(w, h, bg, face_top, face_bottom, border, pressed, radius=3, k=1):
    """Rounded button face of w x h pixels on background `bg`, drawn at k
    pixels to the point; pressed faces are darker, lit from below and lose
    their top highlight."""
    if pressed:
        face_top, face_bottom = darker(face_bottom, 0.86), darker(face_top, 0.9)
        border = darker(border, 0.85)
    img = bg.copy()
    fill_mask(img, border, rounded_mask(w, h, radius * k))
    face = vgradient(w, h, face_top, face_bottom)
    img.paste(face, (0, 0), rounded_mask(w, h, (radius - 1) * k, (k, k, w - k, h - k)))
    d = ImageDraw.Draw(img)
    # The second row, from the third pixel to the third last.
    edge = [2 * k, k, w - 2 * k - 1, 2 * k - 1]
    if pressed:
        # Inner shadow along the top edge.
        d.rectangle(edge, fill=darker(face_top, 0.85))
    else:
        d.rectangle(edge, fill=mix(face_top, WHITE, 0.45))
    return img


# --- skin frame --------------------------------------------------------------

def draw_skin_frame(k):
    """Top band 140 with its corners 142 / 143, bottom band 141 with its
    corners 144 / 145. The outer two pixels are SKIN everywhere, so the
    corners meet the 2-px edge labels; the outer corners are rounded onto
    the white dialog background."""
    save_bmp(band_background(1, BAND_H, 0, k), 140, k)

    # A wide model of the top band, rounded at both ends, cut into corners.
    w, band = 16 * k, BAND_H * k
    top = band_background(16, BAND_H, 0, k)
    d = ImageDraw.Draw(top)
    d.rectangle([0, 0, 2 * k - 1, band - 1], fill=SKIN)
    d.rectangle([w - 2 * k, 0, w - 1, band - 1], fill=SKIN)
    rounded = Image.new("RGB", (w, band), WHITE)
    # Taller than the band so that only the top corners are rounded.
    rounded.paste(top, (0, 0), rounded_mask(w, band, 4 * k, (0, 0, w, band + 8 * k)))
    save_bmp(rounded.crop((0, 0, 4 * k, band)), 142, k)
    save_bmp(rounded.crop((w - 4 * k, 0, w, band)), 143, k)

    save_bmp(Image.new("RGB", (k, 8 * k), SKIN), 141, k)
    bottom = Image.new("RGB", (w, 8 * k), WHITE)
    fill_mask(bottom, SKIN, rounded_mask(w, 8 * k, 4 * k, (0, -8 * k, w, 8 * k)))
    save_bmp(bottom.crop((0, 0, 4 * k, 8 * k)), 144, k)
    save_bmp(bottom.crop((w - 4 * k, 0, w, 8 * k)), 145, k)


# --- notice bar --------------------------------------------------------------

NOTICE_H = 38


def notice_model(w, k):
    """The notice bar `w` points wide, k pixels to the point: light rims
    round a dark grey pill."""
    w, h = w * k, NOTICE_H * k
    img = Image.new("RGB", (w, h), NOTICE_RIM)
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, k - 1], fill=WHITE)
    d.rectangle([0, h - k, w - 1, h - 1], fill=(206, 214, 226))
    box = (2 * k, 2 * k, w - 2 * k, h - 2 * k)
    fill_mask(img, (54, 54, 54), rounded_mask(w, h, 5 * k, box))
    # A soft gloss over the first rows fades into the plain dark grey.
    inner = Image.new("RGB", (w, h), NOTICE_DARK)
    inner.paste(vgradient(w, 8 * k, (100, 100, 100), NOTICE_DARK), (0, 3 * k))
    img.paste(inner, (0, 0), rounded_mask(w, h, 4 * k, (3 * k, 3 * k, w - 3 * k, h - 3 * k)))
    return img


def draw_notice_bar(k):
    """Left cap 157 (with a loudspeaker), middle 158, right cap 156."""
    w = 64
    model = notice_model(w, k)
    save_bmp(model.crop((w // 2 * k, 0, (w // 2 + 1) * k, NOTICE_H * k)), 158, k)
    save_bmp(model.crop(((w - 8) * k, 0, w * k, NOTICE_H * k)), 156, k)

    cap = model.crop((0, 0, 31 * k, NOTICE_H * k))
    cy = NOTICE_H / 2

    def speaker(d, s):
        d.rectangle([8 * s, (cy - 3) * s, 12 * s, (cy + 3) * s], fill=255)
        d.polygon([(11 * s, (cy - 3) * s), (17 * s, (cy - 8) * s),
                   (17 * s, (cy + 8) * s), (11 * s, (cy + 3) * s)], fill=255)

    def waves(d, s):
        for r in (4.5, 8.0):
            d.arc([(17 - r) * s, (cy - r) * s, (17 + r) * s, (cy + r) * s],
                  start=-50, end=50, fill=255, width=int(1.6 * s))

    for colour, shape in (((245, 245, 245), speaker), ((255, 178, 60), waves)):
        mask = smooth_shape(31 * k, NOTICE_H * k, lambda d, s, shape=shape: shape(d, s * k))
        fill_mask(cap, colour, mask)
    save_bmp(cap, 157, k)


# --- title logo and banner line ----------------------------------------------

def draw_title_logo(k):
    """Title logo 161 at (5, 4) of the top band, and the line 162 that sits
    above the banner."""
    w, h = 259, 30
    img = band_background(w, h, 4, k)

    # Small won badge, the icon in miniature.
    badge = icon_image(24 * k)
    img.paste(badge, (k, 3 * k), badge)

    big = font("NanumSquareB.ttf", 21 * k)
    small = font("NanumGothicBold.ttf", 11 * k)
    d = ImageDraw.Draw(img)
    x, base = 32 * k, 23 * k
    d.text((x, base + k), "Wendrup", font=big, fill=(236, 242, 250), anchor="ls")
    d.text((x, base), "Wendrup", font=big, fill=NAVY, anchor="ls")
    x += int(d.textlength("Wendrup ", font=big))
    d.text((x, base + k), "2008", font=big, fill=(236, 242, 250), anchor="ls")
    d.text((x, base), "2008", font=big, fill=(226, 112, 20), anchor="ls")
    x += int(d.textlength("2008", font=big)) + 8 * k
    d.text((x, base), "Orvanta", font=small, fill=(70, 92, 132), anchor="ls")
    save_bmp(img, 161, k)

    line = Image.new("RGB", (k, 4 * k))
    d = ImageDraw.Draw(line)
    for y, c in enumerate((SKIN, (196, 211, 232), (232, 238, 247), WHITE)):
        d.rectangle([0, y * k, k - 1, y * k + k - 1], fill=c)
    save_bmp(line, 162, k)


# --- buttons -----------------------------------------------------------------

def calculator_glyph(img, x, y, colour, k):
    """A 9 x 12 pocket calculator drawn pixel by pixel, k pixels to the point."""
    d = ImageDraw.Draw(img)
    d.rectangle([x, y, x + 9 * k - 1, y + 12 * k - 1], outline=colour, width=k)
    d.rectangle([x + 2 * k, y + 2 * k, x + 7 * k - 1, y + 4 * k - 1], fill=colour)
    for ky in (6, 9):
        for kx in (2, 4, 6):
            d.rectangle([x + kx * k, y + ky * k, x + kx * k + k - 1, y + ky * k + k - 1],
                        fill=colour)


def draw_calculator_button(k):
    """Calculator button 167 / 169 on the top band at rows 12 to 34."""
    w, h = 68, 23
    f = font("NanumGothicBold.ttf", 12 * k)
    for ident, pressed in ((167, False), (169, True)):
        img = button(w * k, h * k, band_background(w, h, 12, k),
                     (255, 255, 255), (222, 231, 244), (98, 124, 170), pressed, k=k)
        s = k if pressed else 0
        colour = (36, 64, 118)
        calculator_glyph(img, 9 * k + s, 6 * k + s, colour, k)
        draw_text_centred(img, (20 * k, 0, (w - 4) * k, h * k), "계산기", f, colour,
                          dx=s, dy=s, k=k)
        save_bmp(img, ident, k)


def draw_command_buttons(k):
    """The 102 x 25 command buttons under the form, on white."""
    w, h = 102 * k, 25 * k
    f = font("NanumGothicBold.ttf", 13 * k)
    blue = ((104, 146, 212), (52, 94, 168), (40, 72, 132))
    green = ((104, 184, 112), (52, 138, 70), (38, 104, 52))
    slate = ((150, 160, 176), (98, 110, 130), (76, 86, 104))
    for normal, down, text, (top, bottom, border) in (
            (190, 191, "결과보기", blue),
            (199, 200, "이전으로", blue),
            (192, 193, "저장하기", green),
            (202, 203, "다시하기", slate)):
        for ident, pressed in ((normal, False), (down, True)):
            img = button(w, h, Image.new("RGB", (w, h), WHITE),
                         top, bottom, border, pressed, radius=4, k=k)
            s = k if pressed else 0
            draw_text_centred(img, (0, 0, w, h), text, f, WHITE,
                              shadow=darker(bottom, 0.7), dx=s, dy=s, k=k)
            save_bmp(img, ident, k)


def draw_spin_arrows(k):
    """Arrows 171 (red, up) and 172 (blue, down), 7 x 4 on white, pixel
    exact: k pixels at the tip, each row two pixels wider than the one above."""
    w, h = 7 * k, 4 * k
    up = Image.new("RGB", (w, h), WHITE)
    down = Image.new("RGB", (w, h), WHITE)
    for row in range(h):
        for x in range(max(0, (w - k) // 2 - row), min(w, (w + k) // 2 + row)):
            up.putpixel((x, row), (214, 40, 40))
            down.putpixel((x, h - 1 - row), (40, 84, 200))
    save_bmp(up, 171, k)
    save_bmp(down, 172, k)


def draw_input_box_buttons(k):
    """Input-box faces 174 (orange, "입력") and 201 (grey, "취소"), 35 x 16."""
    w, h = 35 * k, 16 * k
    f = font("NanumGothicBold.ttf", 11 * k)
    for ident, text, top, bottom, border in (
            (174, "입력", (255, 168, 64), (236, 110, 10), (200, 88, 0)),
            (201, "취소", (172, 172, 172), (124, 124, 124), (100, 100, 100))):
        img = button(w, h, Image.new("RGB", (w, h), WHITE),
                     top, bottom, border, False, radius=3, k=k)
        draw_text_centred(img, (0, 0, w, h), text, f, WHITE,
                          shadow=darker(bottom, 0.75), k=k)
        save_bmp(img, ident, k)


# --- icon --------------------------------------------------------------------

def icon_image(size):
    """The program icon: a white won sign on a blue rounded square."""
    s = SS * 4 if size < 64 else SS
    n = size * s
    big = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    margin = 0 if size <= 16 else n // 32
    radius = int((n - 2 * margin) * 0.22)
    square = Image.new("L", (n, n), 0)
    ImageDraw.Draw(square).rounded_rectangle(
        [margin, margin, n - 1 - margin, n - 1 - margin], radius=radius, fill=255)
    grad = vgradient(1, 64, (92, 142, 218), (30, 74, 156)).resize(
        (n, n), Image.Resampling.BILINEAR).convert("RGBA")
    big.paste(grad, (0, 0), square)

    sign = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(sign)
    # Small icons get bolder strokes so that the sign survives scaling down.
    stroke = n * (0.13 if size <= 16 else 0.105 if size <= 32 else 0.09)
    bar = n * (0.075 if size <= 32 else 0.06)
    # The outer strokes start above the top and are cut off flat there.
    top = 0.24 * n
    pts = [(0.185, 0.19), (0.35, 0.76), (0.50, 0.36), (0.65, 0.76), (0.815, 0.19)]
    thick_polyline(d, [(x * n, y * n) for x, y in pts], stroke)
    d.rectangle([0, 0, n, top], fill=0)
    # The lower bar covers the tips of the notches between the strokes.
    for y in (0.46, 0.60):
        d.rectangle([0.14 * n, y * n - bar / 2, 0.86 * n, y * n + bar / 2], fill=255)
    big.paste((255, 255, 255, 255), (0, 0), sign)
    # The sign stays inside the square.
    alpha = big.getchannel("A")
    big.putalpha(Image.composite(alpha, square, square))
    return big.resize((size, size), Image.Resampling.BOX)


def draw_icons(k):
    """icons/128.png for the program, icons/wendrup-<size>.png for desktops."""
    out = RES / "icons"
    out.mkdir(parents=True, exist_ok=True)
    if k == 1:
        for size in (16, 32, 48, 64, 128, 256):
            icon_image(size).save(out / f"wendrup-{size}.png", format="PNG")
    icon_image(128 * k).save(out / f"{at_scale(128, k)}.png", format="PNG")


# --- built-in banner ---------------------------------------------------------

TRANSPARENT_INDEX = 255


def draw_banner_gif(k):
    """Banner 184: one 260 x 62 frame whose rounded corners are transparent."""
    w, h = 260 * k, 62 * k
    shape = rounded_mask(w, h, 9 * k)
    body = Image.new("RGB", (w, h), WHITE)
    fill_mask(body, SKIN, shape)
    face = vgradient(w, h, (244, 248, 253), (204, 219, 240))
    body.paste(face, (0, 0), rounded_mask(w, h, 8 * k, (k, k, w - k, h - k)))

    badge = icon_image(44 * k)
    body.paste(badge, (10 * k, 9 * k), badge)

    d = ImageDraw.Draw(body)
    title = font("NanumGothicBold.ttf", 18 * k)
    small = font("NanumGothicBold.ttf", 12 * k)
    d.text((66 * k, 31 * k), "2008 연말정산 계산기", font=title, fill=NAVY, anchor="ls")
    d.text((67 * k, 49 * k), "Wendrup 2008 — Orvanta", font=small,
           fill=(84, 106, 146), anchor="ls")

    # One palette for the frame, its last entry kept for the transparent colour.
    pal_img = body.quantize(colors=TRANSPARENT_INDEX, method=Image.Quantize.MEDIANCUT,
                            dither=Image.Dither.NONE)
    palette = pal_img.getpalette()[:TRANSPARENT_INDEX * 3]
    palette += [0, 0, 0] * (TRANSPARENT_INDEX - len(palette) // 3)
    palette += list(WHITE)
    pal_img.putpalette(palette)
    outside = shape.point(lambda v: 255 if v < 96 else 0)
    pal_img.paste(TRANSPARENT_INDEX, (0, 0), outside)

    path = RES / "gif" / f"{at_scale(184, k)}.gif"
    path.parent.mkdir(parents=True, exist_ok=True)
    pal_img.save(path, format="GIF", transparency=TRANSPARENT_INDEX,
                 optimize=False)
    check_single_frame_gif(path.read_bytes())


def check_single_frame_gif(data):
    """Refuses a banner that the picture control would not show as a still
    picture with a transparent colour."""
    if data[:6] != b"GIF89a":
        sys.exit("banner: not GIF89a")
    pos = 13
    if data[10] & 0x80:
        pos += 3 * (2 << (data[10] & 7))
    images = 0
    transparent = False
    while pos < len(data) and data[pos] != 0x3B:
        if data[pos] == 0x21:
            if data[pos + 1] == 0xF9:
                transparent = transparent or bool(data[pos + 3] & 1)
            pos += 2
        elif data[pos] == 0x2C:
            images += 1
            packed = data[pos + 9]
            pos += 10
            if packed & 0x80:
                pos += 3 * (2 << (packed & 7))
            pos += 1  # LZW minimum code size
        else:
            sys.exit(f"banner: unexpected block 0x{data[pos]:02X}")
        while data[pos]:
            pos += data[pos] + 1
        pos += 1
    if images != 1 or not transparent:
        sys.exit(f"banner: {images} frames, transparency {transparent}")


# --- report pictures ---------------------------------------------------------

def draw_report_pictures():
    """The report's top bar: the logo (150 x 37) and two small plates (95 x 19
    and 78 x 19), drawn at twice their size and halved so that they print
    sharply, written as PNG and as data addresses for the template."""
    import base64
    import io
    k = 2
    logo = Image.new("RGB", (150 * k, 37 * k), WHITE)
    badge = icon_image(28 * k)
    logo.paste(badge, (2 * k, 5 * k), badge)
    d = ImageDraw.Draw(logo)
    big = font("NanumSquareB.ttf", 15 * k)
    small = font("NanumGothicBold.ttf", 10 * k)
    d.text((34 * k, 21 * k), "Wendrup", font=big, fill=NAVY, anchor="ls")
    x = 34 * k + int(d.textlength("Wendrup ", font=big))
    d.text((x, 21 * k), "2008", font=big, fill=(226, 112, 20), anchor="ls")
    d.text((34 * k, 33 * k), "Orvanta", font=small, fill=(70, 92, 132), anchor="ls")
    f = font("NanumGothicBold.ttf", 11 * k)
    plates = []
    for w, text, (top, bottom, border) in (
            (95, "회원가입", ((104, 146, 212), (52, 94, 168), (40, 72, 132))),
            (78, "후원하기", ((104, 184, 112), (52, 138, 70), (38, 104, 52)))):
        img = button(w * k, 19 * k, Image.new("RGB", (w * k, 19 * k), WHITE),
                     top, bottom, border, False, radius=3, k=k)
        draw_text_centred(img, (0, 0, w * k, 19 * k), text, f, WHITE,
                          shadow=darker(bottom, 0.7), k=k)
        plates.append(img)
    folder = RES / "report"
    folder.mkdir(exist_ok=True)
    lines = ["# Data addresses of the report's pictures, written by tools/make_pictures.py."]
    for name, img in (("logo", logo), ("member", plates[0]), ("support", plates[1])):
        small_img = img.resize((img.width // k, img.height // k), Image.Resampling.LANCZOS)
        out = io.BytesIO()
        small_img.save(out, format="PNG", optimize=True)
        (folder / f"{name}.png").write_bytes(out.getvalue())
        data = base64.b64encode(out.getvalue()).decode("ascii")
        lines.append(f'set(WENDRUP_REPORT_{name.upper()} "data:image/png;base64,{data}")')
    (folder / "ReportPictures.cmake").write_text("\n".join(lines) + "\n", encoding="utf-8")


# --- resource collection -----------------------------------------------------

BITMAPS = (140, 141, 142, 143, 144, 145, 156, 157, 158, 161, 162, 167, 169,
           171, 172, 174, 190, 191, 192, 193, 199, 200, 201, 202, 203)


SCALES = (1, 2)


def write_qrc():
    def entries(names, folder, ext):
        return [f'    <file alias="{at_scale(n, k)}">{folder}/{at_scale(n, k)}.{ext}</file>'
                for n in names for k in SCALES]
    lines = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '<qresource prefix="/BITMAP">']
    lines += entries(BITMAPS, "bitmaps", "bmp")
    lines += ["</qresource>", '<qresource prefix="/GIF">']
    lines += entries((184,), "gif", "gif")
    lines += ["</qresource>", '<qresource prefix="/ICON">']
    lines += entries((128,), "icons", "png")
    lines += ["</qresource>", "</RCC>", ""]
    (RES / "pictures.qrc").write_text("\n".join(lines), encoding="utf-8")


def main():
    if not FONT_DIR.is_dir():
        sys.exit(f"missing {FONT_DIR}: install fonts-nanum")
    for k in SCALES:
        draw_skin_frame(k)
        draw_notice_bar(k)
        draw_title_logo(k)
        draw_calculator_button(k)
        draw_command_buttons(k)
        draw_spin_arrows(k)
        draw_input_box_buttons(k)
        draw_icons(k)
        draw_banner_gif(k)
    draw_report_pictures()
    write_qrc()


if __name__ == "__main__":
    main()
