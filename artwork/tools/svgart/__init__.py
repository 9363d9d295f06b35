"""The scanbooth artwork, drawn from readable sources: a template per kind of artwork and tables of
what differs between the pieces of one kind. make_artwork.py writes every SVG from here."""
