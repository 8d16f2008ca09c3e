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


class IndexedSegments:
    """Segments no longer than reach * 2, indexed by their middles.

    The nearest point of the nearest segment lies within reach of its middle:
    a search among the k nearest middles is complete once the k-th lies
    farther than the best distance plus reach.
    """

    def __init__(self, starts, ends, reach):
        self.starts, self.ends, self.reach = starts, ends, reach
        self.tree = cKDTree((starts + ends) / 2) if len(starts) else None

    def nearest(self, points, bound):
        """The distance to the nearest segment where it is below bound, else bound."""
        out = bound.copy()
        if self.tree is None:
            return out
        pending = np.arange(len(points))
        k = 8
        while pending.size:
            k = min(k, len(self.starts))
            index_distance, nearest = self.tree.query(points[pending], k=k)
            index_distance = index_distance.reshape(len(pending), k)
            nearest = nearest.reshape(len(pending), k)
            best = np.minimum(out[pending], point_segment_distances(
                points[pending][:, None, :], self.starts[nearest], self.ends[nearest]).min(axis=1))
            out[pending] = best
            complete = (index_distance[:, -1] > best + self.reach) | (k == len(self.starts))
            pending = pending[~complete]
            k *= 4
        return out


class SegmentSet:
    """Segments sorted by length: the short ones indexed as they are, the
    others cut into pieces no longer than spacing, so that a search near many
    short segments need not reach as far as the long pieces do.
    """

    SHORT_SHARE = 1 / 8

    def __init__(self, starts, ends, spacing):
        short = np.hypot(*(ends - starts).T) <= spacing * self.SHORT_SHARE
        long_starts, long_ends = split_segments(starts[~short], ends[~short], spacing)
        self.parts = [IndexedSegments(starts[short], ends[short], spacing * self.SHORT_SHARE / 2),
                      IndexedSegments(long_starts, long_ends, spacing / 2)]

    def distances(self, points):
        out = np.empty(len(points))
        for begin in range(0, len(points), BATCH):
            batch = points[begin:begin + BATCH]
            best = np.full(len(batch), np.inf)
            for part in self.parts:
                best = part.nearest(batch, best)
            out[begin:begin + BATCH] = best
        return out
