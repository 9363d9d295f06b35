"""The palette: every colour that more than one piece of artwork shares, named once.

Change a colour here and `make artwork` repaints every piece that uses it. Keep text at least
4.5:1 against what lies behind it (tests/artwork checks it).
"""

# Buttons: the face colour and the darker lip beneath it.
YELLOW, YELLOW_LIP = "#FFD23F", "#D99A16"        # scan, yes, the rate star
PINK, PINK_LIP = "#FF7AB8", "#C94386"            # female, the female result border
CYAN, CYAN_LIP = "#45E0F2", "#1E9FB8"            # male, the male result border, share, the scanner
MINT, MINT_LIP = "#62F0A8", "#23B274"            # use camera, scan again
ORANGE, ORANGE_LIP = "#FFB347", "#D9801A"        # pick a photo
LAVENDER, LAVENDER_LIP = "#BCA9FF", "#7E68D6"    # back, not now
CORAL, CORAL_LIP = "#FF8C7A", "#D35A4A"          # no face found

GOLD = "#C28A00"          # the rate star's rim and outline
INK = "#1E1442"           # text and icons on buttons
INK_SOFT = "#3A2F66"      # small print on cream
WHITE = "#FFFFFF"
CREAM = "#FFF7EA"         # result cards and the rate prompt
BULB = "#FFF3B0"          # the banner's lights

# The stage at night.
NIGHT_TOP, NIGHT, NIGHT_DEEP = "#3B2385", "#2D1B69", "#1E1442"
NIGHT_PANEL = "#140D33"   # panels sunk into the stage, and the shadow under raised ones
GLOW = "#7B5CFF"
FLOOR_LIGHT, FLOOR_DARK = "#3B2A7A", "#2A1A5E"
STAGE_TEXT_SOFT = "#D9D0FF"
CURTAIN = ["#6E1648", "#B42E73", "#7C1A52", "#C2387F", "#6E1648"]
VALANCE = "#8E1F5A"       # the scalloped pelmet along the top
AREA_GLOW, AREA_EDGE = "#3A2A7A", "#191040"  # the picture area's ground, middle to edge
SHADOW = "#0B0720"        # beneath the rate prompt
CARD_HEADING = "#5A4A99"  # "YOU ARE THE" on the result cards
BANNER_TOP = "#4A2DA8"

# The confetti on the stage, in the order the pieces take their colours.
CONFETTI = [MINT, YELLOW, PINK, CYAN, LAVENDER]

# How much of a button's height its glossy highlight covers, and its corner against the button's.
GLOSS_OPACITY = 0.28
GLOSS_HEIGHT = 0.34
GLOSS_CORNER = 0.7
