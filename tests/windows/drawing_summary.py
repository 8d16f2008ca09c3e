"""Prints what the Wine tests check in a drawing, read back by ezdxf: the
audit's errors, the layers of the entities, the polyline count, the top of
the lettering (the letter "A" stands on the baseline), the width and height
of the whole, the widest polyline's width and the directions of the hatch
lines in whole degrees from 0 to 179. The drawing carries no
code page of its own: it is read in the system's, 932."""

import math
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1], encoding="cp932")
auditor = doc.audit()
polylines = [e for e in doc.modelspace() if e.dxftype() == "POLYLINE"]
print(f"errors {len(auditor.errors)}")
print(f"layers {','.join(sorted({e.dxf.layer for e in doc.modelspace()}))}")
print(f"polylines {len(polylines)}")
print(f"top {max(v.dxf.location.y for p in polylines for v in p.vertices):.6f}")
xs = [v.dxf.location.x for p in polylines for v in p.vertices]
ys = [v.dxf.location.y for p in polylines for v in p.vertices]
print(f"width {max(xs) - min(xs):.6f}")
print(f"height {max(ys) - min(ys):.6f}")
widths = [max(v.dxf.location.x for v in p.vertices) - min(v.dxf.location.x for v in p.vertices) for p in polylines]
print(f"widest {max(widths):.6f}")
lines = [e for e in doc.modelspace() if e.dxftype() == "LINE"]
directions = {round(math.degrees(math.atan2(e.dxf.end.y - e.dxf.start.y, e.dxf.end.x - e.dxf.start.x))) % 180
              for e in lines}
print(f"directions {','.join(str(d) for d in sorted(directions))}")
