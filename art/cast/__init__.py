"""The people of the game, put together from shared pieces.

Every piece is drawn in one space: the origin is the middle of the face, y points down, and a child's face is
about 68 wide. `pen.placed` puts a finished figure into a picture.
"""
