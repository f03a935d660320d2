"""The scenery of Gimo's world.

Every piece is a function that returns SVG standing on the origin: x = 0 is its middle and y = 0 the ground.
Pieces are drawn to the scale of the mazes, where a cell is 64 pixels; move and scale them with `kit.group`.
"""
