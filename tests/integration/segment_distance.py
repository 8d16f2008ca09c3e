"""Distances from many points to the nearest of many straight segments."""

import numpy as np
from scipy.spatial import cKDTree

BATCH = 100_000


def split_segments(starts, ends, longest):
    """The segments cut into equal pieces no longer than longest."""
    lengths = np.hypot(*(ends - starts).T)
    counts = np.maximum(1, np.ceil(lengths / longest)).astype(int)
    owner = np.repeat(np.arange(len(starts)), counts)
    first = np.repeat(np.cumsum(counts) - counts, counts)
    step = np.arange(len(owner)) - first
    share = counts[owner][:, None]
    direction = (ends - starts)[owner]
    return starts[owner] + direction * (step[:, None] / share), starts[owner] + direction * ((step[:, None] + 1) / share)


def points_along(starts, ends, pieces_each, longest):
    """Points along each segment: its ends and the ends of pieces_each equal pieces, no farther apart than longest."""
    lengths = np.hypot(*(ends - starts).T)
    counts = np.maximum(pieces_each, np.ceil(lengths / longest)).astype(int)
    owner = np.repeat(np.arange(len(starts)), counts + 1)
    first = np.repeat(np.cumsum(counts + 1) - (counts + 1), counts + 1)
    share = (np.arange(len(owner)) - first) / counts[owner]
    return starts[owner] + (ends - starts)[owner] * share[:, None]


def point_segment_distances(points, starts, ends):
    """Distance from points (n, 1, 2) to segments (n, k, 2): (n, k)."""
    direction = ends - starts
    squared = np.einsum("nkd,nkd->nk", direction, direction)
    along = np.einsum("nkd,nkd->nk", points - starts, direction)
    t = np.clip(np.divide(along, squared, out=np.zeros_like(along), where=squared > 0), 0.0, 1.0)
    nearest = starts + direction * t[..., None]
    return np.hypot(*(points - nearest).transpose(2, 0, 1))


class SegmentSet:
    """Segments cut into pieces no longer than spacing, indexed by the pieces' middles.

    The nearest point of the nearest piece lies within half the spacing of
    that piece's middle: a search among the k nearest middles is complete once
    the k-th lies farther than the best distance found plus that. A search
    among a few is quick and never finds less than the distance: the farthest
    point is found by searching all points among a few, and then, from the
    highest of those, the points in full until no other can be farther.
    """

    FEW = 4
    CHUNK = 2000

    def __init__(self, starts, ends, spacing):
        self.starts, self.ends = split_segments(starts, ends, spacing)
        self.tree = cKDTree((self.starts + self.ends) / 2)
        self.reach = spacing / 2

    def farthest(self, points):
        """The index of the point farthest from every segment, and its distance."""
        at_most = np.concatenate([self._search(points[b:b + BATCH], self.FEW, complete=False)
                                  for b in range(0, len(points), BATCH)])
        order = np.argsort(-at_most)
        farthest, distance = -1, -np.inf
        for begin in range(0, len(order), self.CHUNK):
            if distance >= at_most[order[begin]]:
                break
            chunk = order[begin:begin + self.CHUNK]
            exact = self._search(points[chunk], 2 * self.FEW, complete=True)
            i = int(np.argmax(exact))
            if exact[i] > distance:
                farthest, distance = int(chunk[i]), float(exact[i])
        return farthest, distance

    def distances(self, points):
        """Each point's distance from the nearest segment."""
        return np.concatenate([self._search(points[b:b + BATCH], 2 * self.FEW, complete=True)
                               for b in range(0, len(points), BATCH)] or [np.empty(0)])

    def _search(self, points, k, complete):
        """Distances to the nearest piece among the k nearest middles; with
        complete, k grows for each point until the search is complete."""
        out = np.full(len(points), np.inf)
        pending = np.arange(len(points))
        while pending.size:
            k = min(k, len(self.starts))
            index_distance, nearest = self.tree.query(points[pending], k=k)
            index_distance = index_distance.reshape(len(pending), k)
            nearest = nearest.reshape(len(pending), k)
            out[pending] = point_segment_distances(
                points[pending][:, None, :], self.starts[nearest], self.ends[nearest]).min(axis=1)
            if not complete:
                break
            done = (index_distance[:, -1] > out[pending] + self.reach) | (k == len(self.starts))
            pending = pending[~done]
            k *= 4
        return out
