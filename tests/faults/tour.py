"""A short visit to the late game that makes each kind of commitment once, and the books that it must leave."""

import json
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

SAVE = Path(__file__).resolve().parent.parent / "journeys/saves/late-game.json"
START = json.loads(SAVE.read_text())
AWAY_SECONDS = 1200
# Currencies whose every change is in the transaction log, by the title of their entries.
CURRENCIES = {"Diamond": "diamond", "HeroScroll": "heroScroll", "HeroBook": "heroBook"}
ITEMS_IN_BOX = 3
RUNES_IN_BOX = 6
# Of each mode of the arena, which the late game has all of.
TICKETS = 5
# The equipment presets of the late game: the one that it wears, and an empty one.
WORN_SET = "Set1"
BARE_SET = "Set2"
# Long enough for the computer players to fight most of a world boss gate's day, in the step of that name.
GATE_DAY_SECONDS = 80000
GATE_DAY_STEP = "world boss claim"
# How often a step is taken again when a lost reply has undone it.
ATTEMPTS = 3
# The computer player who found the gate of the tour's first day; a new day's gate is listed above it.
GATE_FINDER = "발견자 : Alia"
# The most fights that the late game needs to finish a gate that the computer players have nearly filled.
GATE_FIGHTS = 16


@dataclass(frozen=True)
class Step:
    name: str
    # They end as soon as the outcome is in view. Each is a line for the driver, or plays a part of its own.
    commands: list
    # From the books, how many times each side of the deal has happened.
    times: Callable

    def take(self, game):
        for command in self.commands:
            if callable(command):
                command(game)
            else:
                game.play(command)


def again(goal, *commands):
    """Reaches the goal, a command, and takes the way to it again while it misses: a lost reply rightly undid it."""

    def take(game):
        for _ in range(ATTEMPTS):
            if "missed:" not in game.play(f"try {goal}"):
                return
            game.play(*commands)
        game.play(goal)

    return take


GATE_ENTRY = ["expect DungeonDetailPanel", "tap battleButton", "tap okButton"]


def fight_gate(game):
    """Enters the open gate until it has closed; a lost reply may cost a fight, or the last of its kills."""
    for _ in range(GATE_FIGHTS):
        if "missed:" in game.play("try tap battleButton"):
            return
        game.play("try tap okButton", "wait 185", "try tap closeButton")


STEPS = [
    Step("offline expedition",
         ["tap stopMoveToggle", f"away {AWAY_SECONDS}", 'expect "분 동안 스테이지"'],
         lambda books: [books.logged("BackFellow", before_gate_day=True)]),
    Step("arena refresh",
         ["back", "tap ArenaTab", "tap BattleButton", "type Maximus", "tap okButton",
          again("expect EnemyRefreshButton", "tap BattleButton"), "tap EnemyRefreshButton",
          "expect EnemySelection", "tap EnemyRefreshButton", "tap okButton", "tap Enemy1", "expect EnemyDetail"],
         lambda books: [books.logged("Diamond", "PvpEnemyRefresh")]),
    Step("sky tower ticket",
         ["tap EnemyDetail", "tap EnemySelection/Column/Panel/Close", "tap SkyTab", "tap BattleButton",
          again("expect DungeonDetailPanel", "tap BattleButton")],
         lambda books: [books.gained(lambda save: TICKETS - int(save["upgradeLevels"].get("PvpBattleTimeSky", TICKETS)),
                                     before_gate_day=True)]),
    Step("equipment box",
         ["wait 40", "tap closeButton", "tap StoreTab", "drag StoreItemList 0 2000", "tap StoreGrade3Box/buyButton", "tap okButton",
          "expect EquipCard"],
         lambda books: [books.logged("Diamond", "StoreGrade3Box"),
                        books.received("equips", "GradeBox3") / ITEMS_IN_BOX]),
    Step("rune box",
         ["wait 2", "tap GradeBoxPanel/Close", "tap StoreRuneBox/buyButton", "tap okButton", "expect runeItems"],
         lambda books: [books.logged("Diamond", "StoreRuneBox"), books.received("newRunes", "RuneBox") / RUNES_IN_BOX]),
    Step("welcome mail",
         ["wait 2", "back", "tap mailBoxButton", "tap Mail10000001", "tap rewardButton", "expect EquipCard"],
         lambda books: [books.gained(lambda save: len(save["mailRewardedKeys"])),
                        books.received("equips", "GradeBox2") / ITEMS_IN_BOX]),
    Step("kingdom pass",
         ["wait 2", "tap GradeBoxPanel/Close", "back", "tap noticeIcon", "tap EventKingdom", 'tap "랭크2 개방"',
          "tap 확인", "tap Rank3Button", "tap 확인", "tap okButton", "absent Rank3Button/lockObject"],
         lambda books: [books.logged("Diamond", "EventKingdomRank2"),
                        books.gained(lambda save: save["upgradeLevels"].get("kingdomrank3", 0))]),
    Step("day pack",
         ["back", "back", "tap StoreTab", "tap PackTab", "tap dailypack/buyButton", "tap okButton", 'expect "1일차{0}받기"'],
         lambda books: [books.gained(lambda save: save["upgradeLevels"].get("dailypack", 0))]),
    Step("day pack's first day",
         ["tap dailypack/buyButton", 'expect "2일차{0}받기"'],
         lambda books: [books.logged("Diamond", "dailypack_"), books.gained(lambda save: save["dailyPackReward"])]),
    Step("growth package",
         ["tap growthpack1/buyButton", "tap okButton", 'expect "아이템 받기"'],
         lambda books: [books.gained(lambda save: save["upgradeLevels"].get("growthpack1", 0))]),
    # The late game is past every milestone of the board.
    Step("growth reward",
         ["tap growthpack1/buyButton", "tap GrowthPack1.001/rewardButton",
          "expect GrowthPack1.001/rewardButton/rewardCheckImg"],
         lambda books: [books.logged("Diamond", "GrowthPack1.001"),
                        books.gained(lambda save: len(save["growthPack1Rewards"]))]),
    # The crystals and their bonus are one entry; the purse then holds 330 more.
    Step("crystal row",
         ["back", "drag StoreDiaList/scrollRect 0 3000", "tap dia300/buyButton", "tap okButton", 'expect "998,620"'],
         lambda books: [books.logged("Diamond", "dia300")]),
    Step("weekly pack",
         ["drag StoreDiaList/scrollRect 0 -3000", "drag StoreDiaList/scrollRect 0 400", "tap weekpack/buyButton",
          "tap okButton", 'expect "1일차{0}받기"'],
         lambda books: [books.gained(lambda save: save["upgradeLevels"].get("weekpack", 0))]),
    Step("weekly box",
         ["tap weekpack/buyButton", "expect EquipCard"],
         lambda books: [books.gained(lambda save: save["weekPackReward"]),
                        books.received("equips", "GradeBox4") / ITEMS_IN_BOX]),
    Step("enchanting",
         ["wait 2", "tap GradeBoxPanel/Close", "tap EquipmentTab", "tap EnchantTab", 'tap "장비 선택"',
          "tap EquipListItem/Body/equipButton",
          "tap Option0", "tap enchantButton", "tap okButton", "expect EnchantConfirmPanel"],
         lambda books: [books.gained(lambda save: sum(item["enchantCount"] for item in save["equips"]))]),
    # Its bare party loses the hardest difficulty, whose paid try it then revives.
    Step("weekday dungeon",
         ["tap First", "tap 수락", "tap 확인", "tap DungeonTab", "tap WeekTab", "tap selectButton",
          "tap Enter0/FreeButton", "wait 30", "tap closeButton", "tap EquipmentTab", "tap SetsTab", f"tap {BARE_SET}",
          "tap DungeonTab", "tap selectButton", "tap Enter4", "tap okButton", "expect DungeonDetailPanel"],
         lambda books: [books.logged("Diamond", "EnterWeek6")]),
    Step("weekday revive",
         ["wait 30", "tap retryButton", "tap 확인", "absent retryButton"],
         lambda books: [books.logged("Diamond", "RetryDungeon6")]),
    Step("world boss entry",
         ["wait 30", "tap closeButton", "tap EquipmentTab", "tap SetsTab", f"tap {WORN_SET}", "tap DungeonTab",
          "tap TreasureTab", "tap GateButton", "tap battleButton", "tap okButton", again(*GATE_ENTRY),
          "wait 185", "tap closeButton", "tap battleButton", "tap okButton", again(*GATE_ENTRY)],
         lambda books: [books.logged("Diamond", "PvpBattleTimeWorldBoss", before_gate_day=True)]),
    Step("doubled return",
         ["wait 185", "tap closeButton", "tap RouteTab", "tap ReturnButton", "tap doubleButton", "tap okButton",
          "expect titleImage"],
         lambda books: [books.logged("Diamond", "DoubleReturn"), books.logged("HeroScroll", "Return_"),
                        books.gained(lambda save: save["fellowshipCount"])]),
    Step("guild founding",
         ["wait 5", "tap WorldTab", "tap createGuildButton", "tap userNameInputField", "type Lanterns", "tap okButton",
          "expect MainTab"],
         lambda books: [books.logged("Diamond", "CreateGuild")]),
    Step("guild donation",
         ["tap ItemTab", "drag Leadership 0 600", "wait 1", "tap SupportCoin1/buyButton", "tap okButton",
          'expect "기부가 완료되었습니다"'],
         lambda books: [books.logged("WorldCoin", "SupportCoin1")]),
    # The guild's coin pays for its items on the server; the player's books see only the coin of the present.
    Step("guild present",
         ["tap okButton", "tap WaitingMemberTab", "tap 가입승인", "tap MemberTab",
          again("expect 선물보내기", "tap WaitingMemberTab", "tap 가입승인", "tap MemberTab"),
          "tap 선물보내기", "tap okButton", "tap MainTab",
          again("tap newsCoinButton", "tap MemberTab", "tap 선물보내기", "tap okButton", "tap MainTab"),
          'absent "{0}이 도착하였습니다"'],
         lambda books: [books.logged("WorldCoin", "SendDailySelf")]),
    # The kingdom's items are used on the server in the step that pays them.
    Step("kingdom sprint",
         ["tap KingdomTabButton", "tap 확인", 'tap "KdTile 9-2"', "tap KdItemButton", "tap KdSprint/buyButton",
          "tap okButton", "absent KdItemList"],
         lambda books: [books.logged("WorldCoin", "KdSprint")]),
    Step("kingdom potion",
         ["tap KdTileActionPanel/Sheet/Header/Close", 'tap "KdTile 9-3"', "tap KdMoveButton", "wait 200",
          'tap "KdTile 9-3"', "tap KdItemButton", "drag KdItemList 0 400", "wait 1",
          "tap KdBulkStaminaPotion/buyButton", "tap okButton", "absent KdItemList"],
         lambda books: [books.logged("Diamond", "KdBulkStaminaPotion")]),
    Step("daily quest",
         ["tap QuestsTab", "tap QuestDayLogin/rewardButton", "expect 보상완료"],
         lambda books: [books.logged("Diamond", "QuestDayLogin")]),
    Step("attendance",
         ["tap AttendanceTab", "tap Attendance001", 'expect "1 일차까지의 출석 선물을 획득하셨습니다."'],
         lambda books: [books.logged("Diamond", "Attend_000"),
                        books.gained(lambda save: save["attendenceCurrentNumber"])]),
    # Five steps of a hero's level fill a mission of the new adventurers.
    Step("event mission",
         ["tap HeroesTab", "tap creatureIcon", *["tap levelUpButton"] * 5, "back", "tap noticeIcon", "tap EventNewUser",
          "tap EventNewUser.HeroEnhance.000/rewardButtons",
          again("player /eventGottenEventRewardList/0 == EventNewUser.HeroEnhance.000", "wait 1")],
         lambda books: [books.gained(lambda save: len(save["eventGottenEventRewardList"]))]),
    # The computer players fight the gate over its day, and the late game finishes it.
    Step(GATE_DAY_STEP,
         ["back", "back", "tap DungeonTab", "tap TreasureTab", "tap GateButton", f"away {GATE_DAY_SECONDS}",
          "tap Ok", f'tap "{GATE_FINDER}"',
          lambda game: fight_gate(game), "wait 330", "tap rewardButton", "wait 30",
          again("tap ClaimButton", "tap rewardButton", "wait 30"), "absent ClaimButton"],
         lambda books: [books.gained(lambda save: len(save["worldBossRewardedKeys"])),
                        books.logged("Diamond", "WorldB_")]),
]


def is_gate_day(entry):
    return entry["title"] == "BackFellow" and float(entry["desc"].removesuffix("Sec")) >= GATE_DAY_SECONDS


def take(game):
    game.play(f'given "{SAVE}"')
    game.enter()
    for step in STEPS:
        step.take(game)


class Books:
    """A player, and its transaction log: what the server has taken in, and what the save still carries."""

    def __init__(self, acknowledged, player):
        self.player = player
        self.entries = {entry["id"]: entry for save in [*acknowledged, player] for entry in save["logs"]}.values()
        # The absence before the gate's claim crosses midnight, which gives back the day's tickets and entries: the
        # steps before it are judged on the log up to it, and on the last save that the server took before it.
        self.gate_day = min((entry["id"] for entry in self.entries if is_gate_day(entry)), default=None)
        earlier = [save for save in acknowledged if self.gate_day and save["lastCreatedId"] < self.gate_day]
        self.before_gate_day = earlier[-1] if earlier else START if self.gate_day else player

    def check(self, shown):
        """Steps that were shown have happened once, and the others once or not at all."""
        for step in STEPS:
            times = step.times(self)
            assert set(times) == {1} or (set(times) == {0} and step not in shown), f"{step.name} is booked as {times}"
        for title, field in CURRENCIES.items():
            logged = sum(entry["value"] for entry in self.entries if entry["title"] == title)
            change = self.gained(lambda save: save[field])
            assert change == logged, f"{field} has changed by {change}, but the log says {logged}"

    def logged(self, title, description="", before_gate_day=False):
        return sum(entry["title"] == title and entry["desc"].startswith(description) and
                   not (before_gate_day and self.gate_day and entry["id"] >= self.gate_day) for entry in self.entries)

    def gained(self, measure, before_gate_day=False):
        return measure(self.before_gate_day if before_gate_day else self.player) - measure(START)

    def received(self, kind, source):
        return self.gained(lambda save: sum(thing["log"] == source for thing in save[kind]))
