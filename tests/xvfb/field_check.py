# Reads a picture of the main window (PPM on stdin) and tells whether the snake's head and the food lie
# whole inside the visible play field: "ok ..." or "bad ...", with where the score line's text ends; "none ..."
# when no field is drawn yet.
import sys
from collections import Counter

data = sys.stdin.buffer.read()
parts = data.split(maxsplit=4)
width, height = int(parts[1]), int(parts[2])
pixels = parts[4]
BACKGROUND, FOOD = (128, 255, 128), (128, 255, 255)
SEGMENT = 735 // 15  # pixels at 96 DPI

def at(x, y):
    i = 3 * (y * width + x)
    return tuple(pixels[i:i + 3])

# The field starts at the first row showing its background (the menu bar lies above it); a window not yet
# drawn shows none.
top = next((y for y in range(height) if any(at(x, y) == BACKGROUND for x in range(0, width, 3))), None)
if top is None:
    print("none: no play field in the picture")
    sys.exit(0)
counts = Counter()
boxes = {}
for y in range(top, height):
    for x in range(width):
        c = at(x, y)
        if c == BACKGROUND:
            continue
        counts[c] += 1
        x0, y0, x1, y1 = boxes.get(c, (x, y, x, y))
        boxes[c] = (min(x0, x), min(y0, y), max(x1, x), max(y1, y))

def size(colour):
    if colour not in boxes:
        return (0, 0)
    x0, y0, x1, y1 = boxes[colour]
    return (x1 - x0 + 1, y1 - y0 + 1)

food = size(FOOD)
snake_colour = next((c for c, _ in counts.most_common() if c != FOOD), None)
snake = size(snake_colour)
# The score line: the lowest dark pixel near the left edge, not of the snake, the food or their black
# outlines (a snake or a food placed in the lower left corner would otherwise pass for the score line).
def on(colour, x, y):
    if colour not in boxes:
        return False
    x0, y0, x1, y1 = boxes[colour]
    return x0 - 1 <= x <= x1 + 1 and y0 - 1 <= y <= y1 + 1
label = max((y for y in range(top, height) for x in range(0, 60)
             if max(at(x, y)) < 90 and at(x, y) != snake_colour and not on(snake_colour, x, y)
             and not on(FOOD, x, y)), default=top - 1) - top
whole_snake = snake[0] == snake[1] and snake[0] >= SEGMENT - 3  # its outline may differ in colour

# The score line is drawn over the field, and a new game's food may lie under its text, which then covers
# the food's outermost row or column: its colour shows a box a pixel or so short. Such a food still counts
# whole when it lies beside the score line's text and its outline stays inside the picture; a food cut by
# an edge of the field reaches that edge.
def under_the_score_line(box):
    x0, y0, x1, y1 = box
    w, h = x1 - x0 + 1, y1 - y0 + 1
    inside = x0 >= 1 and y0 >= top + 1 and x1 <= width - 2 and y1 <= height - 2
    near_text = x0 <= 120 and y1 >= top + label - 20 and y0 <= top + label + 2
    return inside and near_text and min(w, h) >= 10 and max(w, h) - min(w, h) <= 3

whole_food = (food[0] == food[1] and food[0] >= 10) or (FOOD in boxes and under_the_score_line(boxes[FOOD]))
verdict = "ok" if whole_snake and whole_food else "bad"
print(f"{verdict}: snake {snake[0]}x{snake[1]} px, food {food[0]}x{food[1]} px, score line {label}")
