#!/usr/bin/python3
"""Draws the busy dialog's animation: a sync symbol turning round.

Run with Debian's Python (python3-pil):  /usr/bin/python3 tools/animacion/generar_giphy.py
It writes Imagenes/giphy.gif, which is kept in the repository (the toolkit reads GIF but
cannot write it, so it is not made at build time like the other pictures).
"""
import math
import os
from PIL import Image, ImageDraw

AQUI = os.path.dirname(os.path.abspath(__file__))
DESTINO = os.path.join(AQUI, "..", "..", "Imagenes")
MORADO = (110, 48, 140)
CLARO = (214, 190, 226)


def simbolo(tam, giro):
    """Two arrows chasing each other round a circle, turned by `giro` degrees."""
    escala = 4  # draw big and shrink, for smooth edges
    t = tam * escala
    img = Image.new("RGBA", (t, t), (255, 255, 255, 0))
    d = ImageDraw.Draw(img)
    margen = t * 0.14
    caja = [margen, margen, t - margen, t - margen]
    grosor = int(t * 0.09)
    radio = (t - 2 * margen) / 2
    centro = t / 2
    for base in (0, 180):
        ini = base + giro + 20
        fin = base + giro + 160
        d.arc(caja, ini, fin, fill=MORADO, width=grosor)
        # arrow head at the end of each arc
        a = math.radians(fin)
        px = centro + (radio - grosor / 2) * math.cos(a)
        py = centro + (radio - grosor / 2) * math.sin(a)
        tang = a + math.pi / 2
        largo = grosor * 1.6
        punta = (px + largo * math.cos(tang), py + largo * math.sin(tang))
        n = (math.cos(a), math.sin(a))
        p1 = (px + n[0] * grosor * 1.1, py + n[1] * grosor * 1.1)
        p2 = (px - n[0] * grosor * 1.1, py - n[1] * grosor * 1.1)
        d.polygon([p1, p2, punta], fill=MORADO)
    r = t * 0.08
    d.ellipse([centro - r, centro - r, centro + r, centro + r], fill=CLARO)
    return img.resize((tam, tam), Image.LANCZOS)


def main():
    cuadros = []
    for i in range(12):
        c = simbolo(96, i * 30).convert("RGBA")
        fondo = Image.new("RGBA", c.size, (255, 255, 255, 255))
        fondo.alpha_composite(c)
        cuadros.append(fondo.convert("P", palette=Image.ADAPTIVE, colors=32))
    cuadros[0].save(os.path.join(DESTINO, "giphy.gif"), save_all=True,
                    append_images=cuadros[1:], duration=80, loop=0, optimize=True)


if __name__ == "__main__":
    main()
