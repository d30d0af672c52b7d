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


@dataclass(frozen=True)
class Step:
    name: str
    # They end as soon as the outcome is in view.
    commands: list
    # From the books, how many times each side of the deal has happened.
    times: Callable


STEPS = [
    Step("offline expedition",
         ["tap stopMoveToggle", f"away {AWAY_SECONDS}", 'expect "분 동안 스테이지"'],
         lambda books: [books.logged("BackFellow")]),
    Step("arena refresh",
         ["back", "tap ArenaTab", "tap BattleButton", "type Maximus", "tap okButton", "tap EnemyRefreshButton",
          "expect EnemySelection", "tap EnemyRefreshButton", "tap okButton", "tap Enemy1", "expect EnemyDetail"],
         lambda books: [books.logged("Diamond", "PvpEnemyRefresh")]),
    Step("sky tower ticket",
         ["tap EnemyDetail", "tap EnemySelection/Column/Panel/Close", "tap SkyTab", "tap BattleButton",
          "expect DungeonDetailPanel"],
         lambda books: [books.gained(lambda save: TICKETS - int(save["upgradeLevels"].get("PvpBattleTimeSky", TICKETS)))]),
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
          "tap 확인", "tap Rank3Button", "tap 확인", "absent Rank3Button/lockObject"],
         lambda books: [books.logged("Diamond", "EventKingdomRank2"),
                        books.gained(lambda save: save["upgradeLevels"].get("kingdomrank3", 0))]),
    Step("day pack",
         ["back", "back", "tap StoreTab", "tap PackTab", "tap dailypack/buyButton", 'expect "1일차{0}받기"'],
         lambda books: [books.gained(lambda save: save["upgradeLevels"].get("dailypack", 0))]),
    Step("day pack's first day",
         ["tap dailypack/buyButton", 'expect "2일차{0}받기"'],
         lambda books: [books.logged("Diamond", "dailypack_"), books.gained(lambda save: save["dailyPackReward"])]),
    Step("growth package",
         ["tap growthpack1/buyButton", 'expect "아이템 받기"'],
         lambda books: [books.gained(lambda save: save["upgradeLevels"].get("growthpack1", 0))]),
    # The late game is past every milestone of the board.
    Step("growth reward",
         ["tap growthpack1/buyButton", "tap GrowthPack1.001/rewardButton",
          "expect GrowthPack1.001/rewardButton/rewardCheckImg"],
         lambda books: [books.logged("Diamond", "GrowthPack1.001"),
                        books.gained(lambda save: len(save["growthPack1Rewards"]))]),
    # The crystals and their bonus are one entry; the purse then holds 330 more.
    Step("crystal row",
         ["back", "drag StoreDiaList/scrollRect 0 3000", "tap dia300/buyButton", 'expect "998,620"'],
         lambda books: [books.logged("Diamond", "dia300")]),
    Step("weekly pack",
         ["drag StoreDiaList/scrollRect 0 -3000", "drag StoreDiaList/scrollRect 0 400", "tap weekpack/buyButton",
          'expect "1일차{0}받기"'],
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
    Step("weekday dungeon",
         ["tap First", "tap 수락", "tap 확인", "tap DungeonTab", "tap WeekTab", "tap selectButton",
          "tap Enter0/FreeButton", "wait 30", "tap closeButton", "tap selectButton", "tap Enter0", "tap okButton",
          "expect DungeonDetailPanel"],
         lambda books: [books.logged("Diamond", "EnterWeek2")]),
    Step("world boss entry",
         ["wait 30", "tap closeButton", "tap TreasureTab", "tap GateButton", "tap battleButton", "tap okButton",
          "wait 185", "tap closeButton", "tap battleButton", "tap okButton", "expect DungeonDetailPanel"],
         lambda books: [books.logged("Diamond", "PvpBattleTimeWorldBoss")]),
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
          "tap 선물보내기", "tap okButton", "tap MainTab", "tap newsCoinButton",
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
]


def take(game):
    game.play(f'given "{SAVE}"')
    game.enter()
    for step in STEPS:
        game.play(*step.commands)


class Books:
    """A player, and its transaction log: what the server has taken in, and what the save still carries."""

    def __init__(self, acknowledged, player):
        self.player = player
        self.entries = {entry["id"]: entry for save in [*acknowledged, player] for entry in save["logs"]}.values()

    def check(self, shown):
        """Steps that were shown have happened once, and the others once or not at all."""
        for step in STEPS:
            times = step.times(self)
            assert set(times) == {1} or (set(times) == {0} and step not in shown), f"{step.name} is booked as {times}"
        for title, field in CURRENCIES.items():
            logged = sum(entry["value"] for entry in self.entries if entry["title"] == title)
            change = self.gained(lambda save: save[field])
            assert change == logged, f"{field} has changed by {change}, but the log says {logged}"

    def logged(self, title, description=""):
        return sum(entry["title"] == title and entry["desc"].startswith(description) for entry in self.entries)

    def gained(self, measure):
        return measure(self.player) - measure(START)

    def received(self, kind, source):
        return self.gained(lambda save: sum(thing["log"] == source for thing in save[kind]))
