# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the editor's window as a screen reader does, through AT-SPI.

Argument: the editor's process id. The editor runs with a save loaded, on an
X display, registered on the accessibility bus. Checks what the window's own
accessibility interfaces give a reader there:
- the second school box says its name and is labelled by the label it
  shares with the first;
- the in-place editor of a status cell and the two code pickers say the row
  and column they edit, a picker its entry as its text;
- each item of the two check lists is a check box, and a tick made through
  the item's action is told as a change of its checked state.
Exit codes: 0 passed, 1 failed, 77 skipped (no accessibility bus).
"""

import sys
import time
import warnings

# Qt's bridge answers the older calls, which newer versions of the library mark as deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning)

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as error:
    print(f"SKIP: no AT-SPI client library ({error})")
    sys.exit(77)

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


def pump(seconds):
    """Lets events arrive for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(find, seconds=8.0):
    end = time.monotonic() + seconds
    while True:
        found = find()
        if found or time.monotonic() >= end:
            return found
        pump(0.05)


def children(node):
    try:
        count = node.get_child_count()
    except GLib.Error:
        return []
    return [c for c in (node.get_child_at_index(i) for i in range(count)) if c is not None]


def descendants(node, skip_roles=(Atspi.Role.COMBO_BOX, Atspi.Role.TABLE, Atspi.Role.LIST)):
    """Every node below `node`, not looking inside combo boxes, tables and lists."""
    for child in children(node):
        yield child
        if child.get_role() not in skip_roles:
            yield from descendants(child, skip_roles)


def find(root, role, name):
    for node in descendants(root):
        if node.get_role() == role and node.get_name() == name:
            return node
    return None


def states(node):
    return set(node.get_state_set().get_states())


def has_state(node, state):
    return node.get_state_set().contains(state)


def press_keys(*keysyms):
    for keysym in keysyms:
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
        pump(0.08)


def click(node):
    """A click in the middle of `node`, as the pointer gives it."""
    box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1c")
    pump(0.2)


def text_of(node):
    return Atspi.Text.get_text(node, 0, -1) if "Text" in node.get_interfaces() else None


def action_names(node):
    if "Action" not in node.get_interfaces():
        return []
    return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]


KEY_DOWN, KEY_RIGHT, KEY_RETURN, KEY_5 = 0xFF54, 0xFF53, 0xFF0D, 0x35


def main():
    pid = int(sys.argv[1])
    try:
        desktop = Atspi.get_desktop(0)
    except GLib.Error as error:
        print(f"SKIP: no accessibility bus ({error})")
        return 77

    def the_app():
        for app in children(desktop):
            try:
                if app.get_process_id() == pid:
                    return app
            except GLib.Error:
                pass
        return None

    app = wait_for(the_app, 15.0)
    if not check(app is not None, "the editor is on the accessibility bus"):
        return 1
    app.set_cache_mask(Atspi.Cache.NONE)  # every answer comes from the editor itself

    # The focus as a reader follows it.
    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(event.source)

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    checked_events = []
    checked_listener = Atspi.EventListener.new(lambda event: checked_events.append(event))
    checked_listener.register("object:state-changed:checked")

    def focused_now(role, name=None):
        def match():
            for node in reversed(focused):
                try:
                    if node.get_role() == role and (name is None or node.get_name() == name):
                        return node
                except GLib.Error:
                    continue
            return None

        return wait_for(match, 5.0)

    frame = wait_for(lambda: next((c for c in children(app) if c.get_role() == Atspi.Role.FRAME), None))
    if not check(frame is not None, "the window"):
        return 1

    # The school boxes: their own names, the shared label and the group.
    for name in ("所持術名1", "所持術名2"):
        box = wait_for(lambda name=name: find(frame, Atspi.Role.COMBO_BOX, name))
        if not check(box is not None, f"a combo box named {name}"):
            continue
        labels = []
        for relation in box.get_relation_set():
            if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
                labels += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
        check("所持術名1・2 :" in labels and "特性" in labels, f"{name} labelled by {labels}")
        check(bool(text_of(box)), f"{name} gives its entry as its text")

    # The status grid's cell editor, opened by typing on row 7 (a click on
    # row 1, the arrow key down to row 7).
    status = find(frame, Atspi.Role.TABLE, "ステータス")
    if check(status is not None, "the status grid"):
        click(Atspi.Table.get_accessible_at(status, 0, 0))
        press_keys(*([KEY_DOWN] * 6), KEY_5)
        editor = focused_now(Atspi.Role.TEXT)
        check(editor is not None and editor.get_name() == "剣LV 値",
              f"the cell editor of row 7 says {editor.get_name() if editor else None!r}")

    # The code pickers over the name cells of the equipment grid.
    equipment = find(frame, Atspi.Role.TABLE, "装備武具・技・術名")
    if check(equipment is not None, "the equipment grid"):
        click(Atspi.Table.get_accessible_at(equipment, 0, 0))  # the code of row 1
        for keys, name, row in (([KEY_RIGHT], "武器(1) 装備武具・技・術名", 0),
                                ([KEY_DOWN] * 8, "技名(1) 装備武具・技・術名", 8)):
            press_keys(*keys)

            def shown_picker(name=name):
                for node in descendants(frame):
                    if node.get_role() == Atspi.Role.COMBO_BOX and node.get_name() == name and \
                            has_state(node, Atspi.StateType.SHOWING):
                        return node
                return None

            picker = wait_for(shown_picker)
            if not check(picker is not None, f"a picker named {name} over its cell"):
                continue
            cell = Atspi.Table.get_accessible_at(equipment, row, 1)
            check(cell is not None and text_of(picker) == cell.get_name(),
                  f"{name} gives the cell's name as its text ({text_of(picker)!r})")
            # Enter takes the focus into the picker, which a reader says by its name.
            press_keys(KEY_RETURN)
            said = focused_now(Atspi.Role.COMBO_BOX, name)
            check(said is not None, f"the focus in the picker says {name}")
            press_keys(KEY_RETURN)  # back to the grid

    # The check lists, on the second and third pages.
    items_seen = 0
    for page, list_name, count in (("習得技・アイテム設定", "極意習得した技", 115),
                                   ("その他・イベント設定", "地名表示の選択", 55)):
        tab = find(frame, Atspi.Role.PAGE_TAB, page)
        if not check(tab is not None, f"the page tab {page}"):
            continue
        Atspi.Action.do_action(tab, action_names(tab).index("Press"))
        checks = wait_for(lambda list_name=list_name, count=count: next(
            (n for n in descendants(frame) if n.get_role() == Atspi.Role.LIST and n.get_name() == list_name
             and n.get_child_count() == count), None))
        if not check(checks is not None, f"the list {list_name} with {count} items"):
            continue
        items = children(checks)
        checkable = [i for i in items
                     if i.get_role() == Atspi.Role.CHECK_BOX or has_state(i, Atspi.StateType.CHECKABLE)]
        check(len(checkable) == count, f"{len(checkable)} of the {count} items of {list_name} are check boxes")
        items_seen += len(checkable)

        # A tick through the item's action, told as the item's new state.
        item = items[2]
        was = has_state(item, Atspi.StateType.CHECKED)
        names = action_names(item)
        if check("Toggle" in names, f"the item's actions {names}"):
            checked_events.clear()
            Atspi.Action.do_action(item, names.index("Toggle"))
            told = wait_for(lambda: [e for e in checked_events if e.source.get_name() == item.get_name()], 5.0)
            check(has_state(item, Atspi.StateType.CHECKED) != was, "the action ticks the item")
            check(bool(told) and bool(told[-1].detail1) != was, "the tick is told as a change of its state")
    check(items_seen == 170, f"{items_seen} check boxes in the two lists")

    listener.deregister("object:state-changed:focused")
    checked_listener.deregister("object:state-changed:checked")
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
