# physics.py -- the player's jumps, a carried enemy's throw and a baby's wandering, stepped as the
# game steps them, so the generator can prove that every baby of a level can be fed.
"""The moves follow the game's numbers: walking 4 pixels a step; a jump starts at vy -8, gravity
adds 0.33 a step, and holding SPACE takes 0.22 off for up to 25 steps; a thrown enemy leaves at
10 pixels a step ahead and vy -8 (up), -3 or 10 (down), falls at 0.25 a step and bounces off two
block edges at half speed before it flies through everything. Blocks meet the player as the
game's player-block response has it (tolerance, 1-pixel sink, end pieces letting it fall off).

What is simplified: a moving platform is taken as standing still at any one of the places along
its path (the player can wait for it there), enemies stay where they patrol, and a throw counts
when it reaches the baby anywhere the baby can wander.
"""
from collections import deque

from levelkit import ENEMY_BOX, FREE, LEFT_END, RIGHT_END, SPIKES, SHARD

WALK, JUMP_VY, GRAVITY, BOOST, BOOST_STEPS = 4, -8.0, 0.33, 0.22, 25
THROW_VX, THROW_VYS, ENEMY_GRAVITY = 10.0, (-8.0, -3.0, 10.0), 0.25
PLAYER_W, PLAYER_H, CARRY_H = 60.0, 70.0, 40.0
HALF_W = PLAYER_W / 2
BABY_W, BABY_H, BABY_WALK = 50.0, 100.0, 3
CELL = 160
CLEAR = 1e-6  # slack for rounding where a throw only grazes a block
MAX_AIR = 160


class Box:
    __slots__ = ("x", "y", "w", "h", "piece", "kind", "mover")

    def __init__(self, x, y, w, h, piece, kind, mover=None):
        self.x, self.y, self.w, self.h, self.piece, self.kind = x, y, w, h, piece, kind
        self.mover = mover

    @property
    def top(self):
        return self.y - self.h / 2


class World:
    """The solid blocks of a level in a grid of cells, with at most one moving platform placed.
    Each cell lists every block within MARGIN of it, so one cell answers a query near a point."""

    MARGIN = 80

    def __init__(self, blocks, width, height):
        self.width, self.height = width, height
        self.grid = {}
        self.flat = {}
        for b in blocks:
            m = self.MARGIN
            for c in self._cells(b.x - b.w / 2 - m, b.y - b.h / 2 - m,
                                 b.x + b.w / 2 + m, b.y + b.h / 2 + m):
                self.grid.setdefault(c, []).append(b)
                self.flat.setdefault(c, []).append(_flat(b))
        self.extra = []

    @property
    def extra(self):
        return self._extra

    @extra.setter
    def extra(self, pieces):
        self._extra = pieces
        self._extra_flat = [_flat(b) for b in pieces]

    @staticmethod
    def _cells(x0, y0, x1, y1):
        for cx in range(int(x0 // CELL), int(x1 // CELL) + 1):
            for cy in range(int(y0 // CELL), int(y1 // CELL) + 1):
                yield cx, cy

    def near(self, x, y):
        """The blocks that may touch a box of up to MARGIN around (x, y)."""
        here = self.grid.get((int(x // CELL), int(y // CELL)), [])
        return here + self._extra if self._extra else here

    def near_flat(self, x, y):
        """near() as tuples, for the player's step, which runs most often of all."""
        here = self.flat.get((int(x // CELL), int(y // CELL)), [])
        return here + self._extra_flat if self._extra_flat else here

    def along(self, x0, y0, x1, y1):
        """The blocks that may touch a short segment (shorter than MARGIN)."""
        a = self.near(x0, y0)
        b = self.near(x1, y1)
        return a if a is b else list({id(k): k for k in a + b}.values())


def _flat(b):
    return (b.x, b.y, b.w / 2, b.h / 2, b.y - b.h / 2, b.y + b.h / 2, b.piece, b.kind)


class Player:
    __slots__ = ("x", "y", "vx", "vy", "h", "airborne", "dir", "hold", "hurt")

    def __init__(self, x, y, h):
        self.x, self.y, self.vx, self.vy, self.h = x, y, 0.0, 0.0, h
        self.airborne, self.dir, self.hold, self.hurt = False, 1, 0, False


def step_player(world, p, move, space):
    """One level update for the player: the block pass, then its own update with keys held.
    The blocks meet the player as the game's player-block response has it, inlined on locals:
    this runs millions of times in a check."""
    x, y, vx, vy, airborne, d = p.x, p.y, p.vx, p.vy, p.airborne, p.dir
    half_h = p.h / 2
    for bx, by, half_bw, half_bh, btop, bbottom, piece, kind in world.near_flat(x, y):
        if kind == SHARD:
            continue
        dx, dy = abs(x - bx), abs(y - by)
        W, H = HALF_W + half_bw, half_h + half_bh
        if not (dx < W and dy < H):
            continue
        t = 6 if vx == 0 else 9
        if dx > W - t:
            if dy < H - t:
                x = bx - W - 1 if bx > x else bx + W + 1
                vx = 0.0
            if piece == FREE and y < btop:
                airborne = True
            elif piece == LEFT_END and x < bx and d == -1:
                airborne = True
            elif piece == RIGHT_END and x > bx and d == 1:
                airborne = True
        elif by > y:
            if vy >= 0:
                airborne, vy = False, 0.0
                if kind == SPIKES:
                    p.hurt = True
            y = btop - half_h + 1
        elif airborne:
            if vy < 0:
                vy = 0.0
            y = bbottom + half_h + 1
    x += vx
    y += vy
    if airborne:
        vy += GRAVITY
    # The walk comes after the clamp to the level's sides, so it may stand a step beyond them.
    x = min(max(x, 50.0), world.width - 50.0)
    if move:
        p.dir = move
        x += WALK * move
    if y > world.height - 45:
        y, airborne, vy = world.height - 45.0, False, 0.0
    if space:
        if airborne:
            if p.hold < BOOST_STEPS:
                p.hold += 1
                vy -= BOOST
        else:
            vy, airborne, vx, p.hold = JUMP_VY, True, 0.0, 0
    p.x, p.y, p.vx, p.vy, p.airborne = x, y, vx, vy, airborne


def settle(world, p, steps=4, trace=None):
    for _ in range(steps):
        if trace is not None:
            trace.append((p.x, p.y))
        step_player(world, p, 0, False)


def feet(p):
    return round(p.y + p.h / 2)


# The ways a jump is steered: how long SPACE is held, and the walk key before and after the top.
JUMPS = [(hold, before, after) for hold in (1, 12, 25) for before, after in
         ((0, 0), (1, 1), (-1, -1), (0, 1), (0, -1), (1, 0), (-1, 0))]


def jump(world, x, y, h, how, visit=None, trace=None):
    """Jumps from a standing spot; returns where the player stands after landing (or None when it
    is still in the air or was hurt). visit(player, step) sees each step of the flight; trace
    gets the place where each step began."""
    hold, before, after = how
    p = Player(x, y, h)
    for i in range(MAX_AIR):
        move = before if p.vy < 0 or i == 0 else after
        if trace is not None:
            trace.append((p.x, p.y))
        step_player(world, p, move, i < hold)
        if visit and p.airborne and visit(p, i):
            return "hit"
        if i > 0 and not p.airborne:
            if p.hurt:
                return None
            settle(world, p, trace=trace)
            return (round(p.x), round(p.y)) if not p.airborne else None
    return None


def _untouched(trace, pieces, h=PLAYER_H):
    """Whether no place of a flight overlaps any of the pieces: a flight that never meets them
    goes as it would without them."""
    for b in pieces:
        W, H = HALF_W + b.w / 2, h / 2 + b.h / 2
        for x, y in trace:
            if abs(x - b.x) < W and abs(y - b.y) < H:
                return False
    return True


def walk(world, x, y, h, move, distance=80):
    """Walks one way from a standing spot for a distance: where the player then stands, after
    falling off an edge if it walked off one; None when it is hurt or stays in the air."""
    p = Player(x, y, h)
    for i in range(distance // WALK):
        step_player(world, p, move, False)
        if p.hurt:
            return None
        if p.airborne:
            for _ in range(MAX_AIR):
                step_player(world, p, move if p.vy < 2 else 0, False)
                if not p.airborne:
                    break
            break
    settle(world, p)
    return None if p.hurt or p.airborne else (round(p.x), round(p.y))


class Thrown:
    """A thrown enemy: box, velocity, bounces left and whether it has stopped meeting blocks."""

    def __init__(self, x, y, vx, vy, kind):
        w, h = ENEMY_BOX[kind]
        self.x, self.y, self.vx, self.vy = x, y, vx, vy
        self.w, self.h = w * 0.5, h / 3
        self.bounces, self.no_blocks = 2, False


def crossing(x1, y1, x2, y2, x3, y3, x4, y4):
    """Where the motion segment crosses an edge, with the fraction along the motion; or None."""
    d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3)
    if d == 0:
        return None
    t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / d
    u = ((x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1)) / d
    if 0 <= t <= 1 and 0 <= u <= 1:
        return t, x1 + t * (x2 - x1), y1 + t * (y2 - y1)
    return None


def step_thrown(world, e):
    """One update of a thrown enemy: its motion, gravity, and then the level's sweep."""
    px, py = e.x, e.y
    e.x += e.vx
    e.y += e.vy
    e.vy += ENEMY_GRAVITY
    if e.x > world.width:
        e.x, e.vx = 2 * world.width - e.x, -0.2 * e.vx
    elif e.x < 0:
        e.x, e.vx = -e.x, -0.2 * e.vx
    if e.no_blocks:
        return
    best = None
    # A motion that stays clear of a block's box crosses none of its edges.
    x0, x1 = (px, e.x) if px < e.x else (e.x, px)
    y0, y1 = (py, e.y) if py < e.y else (e.y, py)
    x0, x1, y0, y1 = x0 - CLEAR, x1 + CLEAR, y0 - CLEAR, y1 + CLEAR
    for b in world.along(px, py, e.x, e.y):
        l, r, t, btm = b.x - b.w / 2, b.x + b.w / 2, b.y - b.h / 2, b.y + b.h / 2
        if x1 < l or x0 > r or y1 < t or y0 > btm:
            continue
        for edge, normal in (((l, t, r, t), (0, -1)), ((r, btm, l, btm), (0, 1)),
                             ((r, t, r, btm), (1, 0)), ((l, btm, l, t), (-1, 0))):
            c = crossing(px, py, e.x, e.y, *edge)
            if c and (best is None or c[0] < best[0]):
                best = (c[0], c[1] + 5 * normal[0], c[2] + 5 * normal[1], normal)
    if best:
        _, e.x, e.y, (nx, ny) = best
        if nx:
            e.vx = abs(e.vx) * nx
        if ny:
            e.vy = abs(e.vy) * ny
        e.bounces -= 1
        e.vx, e.vy = e.vx / 2, e.vy / 2
        if e.bounces <= 0:
            e.no_blocks = True


def throw_hits(world, x, y, vx, vy, kind, target):
    """Whether an enemy thrown from (x, y) reaches the target: (x0, x1, top, bottom, half), the
    span its centre may stand on, the top and bottom of its box and half its width."""
    e = Thrown(x, y, vx, vy, kind)
    x0, x1, top, bottom, half = target
    left, right = x0 - half - e.w / 2, x1 + half + e.w / 2
    for _ in range(MAX_AIR):
        step_thrown(world, e)
        if not (0 <= e.x <= world.width and 0 <= e.y <= world.height):
            return False
        if left <= e.x <= right and top - e.h / 2 <= e.y <= bottom + e.h / 2:
            return True
        # Past the target, or below it and falling: it will not come back.
        if (e.vx > 0 and e.x > right + 80) or (e.vx < 0 and e.x < left - 80) or (
                e.vy > 0 and e.y > bottom + 160):
            return False
    return False


def wander(world, x, feet_y):
    """The span a baby standing with its feet at feet_y walks over: it turns at end pieces and
    at blocks that rise above its feet."""
    span = [x, x]
    for d in (-1, 1):
        cx = x
        for _ in range(3000 // BABY_WALK):
            nx = cx + BABY_WALK * d
            blocked = False
            for b in world.near(nx, feet_y - BABY_H / 2):
                if not (abs(nx - b.x) <= BABY_W / 2 + b.w / 2
                        and abs(feet_y - BABY_H / 2 - b.y) <= BABY_H / 2 + b.h / 2):
                    continue
                if b.y < feet_y or (b.piece == LEFT_END and d == -1) or (
                        b.piece == RIGHT_END and d == 1):
                    blocked = True
            if blocked:
                break
            cx = nx
        span[0 if d == -1 else 1] = cx
    return span


class Map:
    """Every spot where the player can stand, found by walking and jumping from the start: a spot
    is a position and the moving platform (and its place) under the player, or None."""

    def __init__(self, world, start, movers):
        self.world, self.movers = world, movers
        self.edges = {}
        self.seen = {}
        self._explore(start)

    @staticmethod
    def key(spot, where):
        return (spot[0] // 20 * 20, spot[1]), where

    def _explore(self, start):
        queue = deque([(start, None)])
        self.seen[self.key(start, None)] = start
        while queue:
            spot, where = queue.popleft()
            here = self.key(spot, where)
            for nxt, nwhere in self._moves(spot, where):
                key = self.key(nxt, nwhere)
                self.edges.setdefault(here, set()).add(key)
                if key not in self.seen:
                    self.seen[key] = nxt
                    queue.append((nxt, nwhere))
        self.world.extra = []

    def _on(self, spot, where):
        """Where a move that began on `where` ended: on that platform, or on the ground."""
        if where is not None and self._stands_on(spot, self.movers[where[0]][where[1]]):
            return where
        return None

    def _moves(self, spot, where):
        x, y = spot
        out = []
        self.world.extra = [] if where is None else self.movers[where[0]][where[1]]
        for move in (-1, 1):
            end = walk(self.world, x, y, PLAYER_H, move)
            if end:
                out.append((end, self._on(end, where)))
        flights = []
        for how in JUMPS:
            trace = [] if where is None else None
            land = jump(self.world, x, y, PLAYER_H, how, trace=trace)
            flights.append((land, trace))
            if land:
                out.append((land, self._on(land, where)))
        if where is not None:
            # Riding a moving platform takes the player to each place along its path. It stands
            # sunk into the platform there as on any block: carried over from a rounded spot, the
            # rounding could lift it a pixel clear of the top, to walk on air.
            m, k = where
            here = self.movers[m][k][0]
            for k2, place in enumerate(self.movers[m]):
                if k2 != k:
                    out.append(((round(x + place[0].x - here.x),
                                 round(place[0].top - PLAYER_H / 2 + 1)), (m, k2)))
        else:
            out += self._onto_movers(x, y, flights)
        self.world.extra = []
        return out

    def _onto_movers(self, x, y, flights):
        """Jumps from the ground that land on a moving platform at one of its places. A jump
        whose flight without the platform never meets it is that flight: only the others are
        flown again with the platform there."""
        out = []
        for m, places in enumerate(self.movers):
            for k, pieces in enumerate(places):
                px = sum(b.x for b in pieces) / len(pieces)
                if abs(px - x) > 400 or not -260 < y - pieces[0].y < 300:
                    continue
                for how, (land, trace) in zip(JUMPS, flights):
                    if not _untouched(trace, pieces):
                        self.world.extra = pieces
                        land = jump(self.world, x, y, PLAYER_H, how)
                        self.world.extra = []
                    if land and self._stands_on(land, pieces):
                        out.append((land, (m, k)))
        return out

    @staticmethod
    def _stands_on(spot, pieces, h=PLAYER_H):
        x, y = spot
        return any(abs(x - b.x) < PLAYER_W / 2 + b.w / 2 and abs(y + h / 2 - b.top) < 3
                   for b in pieces)

    def can_return(self, goal):
        """The spots from which the player can get back to the goal spot."""
        back = {}
        for a, bs in self.edges.items():
            for b in bs:
                back.setdefault(b, set()).add(a)
        goal_keys = [k for k in self.seen if k[1] is None and abs(k[0][0] - goal[0]) <= 40
                     and abs(k[0][1] - goal[1]) <= 10]
        out, queue = set(goal_keys), deque(goal_keys)
        while queue:
            k = queue.popleft()
            for a in back.get(k, ()):
                if a not in out:
                    out.add(a)
                    queue.append(a)
        return out


def carry_throw(world, catch_spots, kind, target, carry_y_offset):
    """Whether, from one of the spots where the enemy is caught, up to three jumps with it in hand
    lead to a throw that reaches the target. Returns the spot and the throw, or None."""
    middle = (target[0] + target[1]) / 2
    tried = {}

    def throws(p, i, hold):
        # A throw needs SPACE let go and pressed again; it is aimed at the target's side.
        if i <= hold or i % 3 or abs(p.x - middle) > 900:
            return None
        d = 1 if middle > p.x else -1
        for vy in THROW_VYS:
            key = (round(p.x / 8), round(p.y / 8), vy, d)
            if key not in tried:
                tried[key] = throw_hits(world, p.x, p.y, THROW_VX * d, vy, kind, target)
            if tried[key]:
                return (round(p.x), round(p.y), d, vy)
        return None

    frontier = [(x, y + carry_y_offset) for x, y in catch_spots]
    seen = set()
    for _ in range(3):
        nxt = []
        for x, y in frontier:
            if (x // 20, y) in seen or abs(x - middle) > 1200:
                continue
            seen.add((x // 20, y))
            for how in JUMPS:
                found = []

                def visit(p, i, hold=how[0]):
                    t = throws(p, i, hold)
                    if t:
                        found.append(t)
                    return bool(t)
                land = jump(world, x, y, CARRY_H, how, visit)
                if land == "hit":
                    return (x, y), found[0]
                if land:
                    nxt.append(land)
        frontier = nxt
    return None
