#!/usr/bin/python3
# The exported lesson page in a real browser (headless chromium): stepping with the keys highlights the
# step's code and shows the step's picture, the Play button plays, the page fits a phone, no console errors;
# then a table of the page's other parts (words under the picture, keys, addresses, pause, slider, links
# between lessons, the picture smoothed on a phone, the code reached by Tab, a lesson's whole program).
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.support.ui import Select, WebDriverWait

kemo = sys.argv[1]
fixture = os.path.join(os.path.dirname(os.path.abspath(__file__)), "loop-program.lesson")
work = tempfile.mkdtemp()
driver = None


def same_pixels(a, b):
    out = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    return out.stderr.strip() == "0"


def current_item():
    items = driver.find_elements(By.CSS_SELECTOR, "#code li.cur")
    assert len(items) == 1, "%d highlighted steps" % len(items)
    return items[0]


def settled_canvas(expected, what):
    # The reveal plays at 100 ms a tick; wait until the canvas shows the finished picture.
    shot = os.path.join(work, "canvas.png")
    deadline = time.time() + 10
    while True:
        with open(shot, "wb") as f:
            f.write(driver.find_element(By.ID, "pic").screenshot_as_png)
        if same_pixels(shot, expected):
            return
        assert time.time() < deadline, what + ": the canvas never shows " + expected
        time.sleep(0.2)


def open_page(address, width=1400):
    driver.get("about:blank")
    driver.set_window_size(width, 1000)
    driver.get("file://" + work + "/all/" + address)
    return driver.find_element(By.TAG_NAME, "body")


def step_shown():
    items = driver.find_elements(By.CSS_SELECTOR, "#code li.cur")
    assert len(items) <= 1, "%d highlighted lines" % len(items)
    return int(items[0].get_attribute("data-step")) + 1 if items else 0


def wait_for(what, condition):
    try:
        WebDriverWait(driver, 10).until(lambda d: condition())
    except Exception:
        raise AssertionError(what + "; the address is " + driver.current_url)


def keys(*typed):
    ActionChains(driver).send_keys(*typed).perform()


def rmse(a, b):
    out = subprocess.run(["compare", "-metric", "RMSE", a, b, "null:"], capture_output=True, text=True)
    return float(out.stderr.split("(")[1].rstrip(")"))


def words_under_the_picture():
    open_page(loop + "#step=3")
    pic, explain = driver.find_element(By.ID, "pic"), driver.find_element(By.ID, "explain")
    wait_for("the step's words are not shown", lambda: "The body adds 1 to sum." in explain.text)
    assert "sum == 1" in explain.text and explain.is_displayed(), explain.text
    assert explain.location["y"] >= pic.location["y"] + pic.size["height"], "the words are not under the picture"


def space_plays_and_pauses():
    body = open_page("2-simple-math.html")
    play = driver.find_element(By.ID, "play")
    body.send_keys(Keys.SPACE)
    assert play.text == "Pause" and play.get_attribute("aria-pressed") == "true", "Space does not play"
    wait_for("playing does not show step 1", lambda: step_shown() == 1)
    body.send_keys(Keys.SPACE)
    assert play.text == "Play", "Space does not pause"


def addresses():
    body = open_page("2-simple-math.html#step=4")
    wait_for("#step=4 does not open step 4", lambda: step_shown() == 4)
    body.send_keys(Keys.ARROW_RIGHT)
    assert driver.current_url.endswith("2-simple-math.html#step=5"), driver.current_url
    body.send_keys(Keys.HOME)
    assert driver.current_url.endswith("#step=1"), driver.current_url
    driver.execute_script("location.hash = '#step=7'")
    wait_for("a changed address does not open its step", lambda: step_shown() == 7)
    for address, page, step in [("index.html#2-simple-math/5", "2-simple-math.html#step=5", 5),
                                (loop + "#2-simple-math/2", "2-simple-math.html#step=2", 2),
                                ("2-simple-math.html#2-simple-math/6", "2-simple-math.html#step=6", 6),
                                ("2-simple-math.html#step=99", "2-simple-math.html", 0),
                                ("2-simple-math.html#step=x", "2-simple-math.html", 0)]:
        open_page(address)
        wait_for(address + " does not open " + page, lambda: driver.current_url.endswith(page) and step_shown() == step)


def pause_choice():
    body = open_page("2-simple-math.html")
    speed = Select(driver.find_element(By.ID, "speed"))
    speed.select_by_visible_text("8 s")
    body.send_keys(Keys.SPACE)
    wait_for("playing does not show step 1", lambda: step_shown() == 1)
    time.sleep(4)  # far less than the 8 s pause, far more than the 2 s pause playing starts with
    assert step_shown() == 1, "playing ignores the chosen pause"
    body.send_keys("+")
    assert speed.first_selected_option.text == "6 s", "+ does not shorten the pause"
    body.send_keys("---")
    assert speed.first_selected_option.text == "8 s", "- does not lengthen the pause to its longest"
    body.send_keys(Keys.SPACE)


def step_slider():
    open_page("2-simple-math.html")
    slider = driver.find_element(By.ID, "slider")
    slider.send_keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
    assert step_shown() == 2 and driver.current_url.endswith("#step=2"), "the slider does not show step 2"
    slider.send_keys(Keys.END)
    assert step_shown() == 7
    driver.find_element(By.ID, "prev").click()
    assert slider.get_attribute("value") == "6" and slider.get_attribute("aria-valuetext") == "Step 6 of 7", \
        "the slider does not follow the step"


def links_between_lessons():
    for page, previous, following in [("0-quick-start.html", None, "1-my-first-c-program.html"),
                                      ("2-simple-math.html", "1-my-first-c-program.html", "3-protected-memory.html"),
                                      (loop, before_loop, None)]:
        open_page(page)
        for rel, target in [("prev", previous), ("next", following)]:
            links = driver.find_elements(By.CSS_SELECTOR, "a[rel=%s]" % rel)
            hrefs = [a.get_attribute("href") for a in links]
            assert hrefs == ([] if target is None else ["file://" + work + "/all/" + target]), (page, rel, hrefs)
    driver.find_element(By.CSS_SELECTOR, "a[rel=prev]").click()
    wait_for("the previous lesson link does not open it", lambda: driver.current_url.endswith(before_loop))


def smooth_on_a_phone():
    # Shown narrower than it is, the picture is smoothed down (a box's 1-pixel line greys, it does not vanish):
    # close to the finished picture scaled down with an area filter.
    open_page("2-simple-math.html#step=7", width=390)
    pic = driver.find_element(By.ID, "pic")
    shot, small = os.path.join(work, "narrow.png"), os.path.join(work, "narrow-ref.png")
    last = [None]

    def close():
        with open(shot, "wb") as f:
            f.write(pic.screenshot_as_png)
        size = subprocess.run(["identify", "-format", "%wx%h!", shot], capture_output=True, text=True).stdout
        subprocess.run(["convert", work + "/png/step06.png", "-resize", size, small], check=True)
        last[0] = rmse(shot, small)
        return last[0] < 0.025
    try:
        WebDriverWait(driver, 10).until(lambda d: close())
    except Exception:
        raise AssertionError("at 390 px the picture is not smoothed down: RMSE %s" % last[0])


def tab_to_the_code():
    open_page("2-simple-math.html#step=2")
    for _ in range(40):
        keys(Keys.TAB)
        if driver.switch_to.active_element.get_attribute("data-step") is not None:
            break
    line = driver.switch_to.active_element
    assert line.get_attribute("data-step") == "1", "Tab does not reach the current step's code line"
    keys(Keys.ARROW_DOWN)
    assert driver.switch_to.active_element.get_attribute("data-step") == "2" and step_shown() == 2
    keys(Keys.ENTER)
    assert step_shown() == 3, "Enter on a code line does not show its step"
    keys(Keys.ARROW_DOWN, Keys.SPACE)
    assert step_shown() == 4 and driver.find_element(By.ID, "play").text == "Play", "Space on a code line"
    keys(Keys.ARROW_RIGHT)
    assert step_shown() == 5 and driver.switch_to.active_element.get_attribute("data-step") == "4", \
        "the focus does not follow the step in the code"


def key_help():
    body = open_page("2-simple-math.html")
    help = driver.find_element(By.ID, "keys")
    assert help.is_displayed() and help.get_attribute("open") is None
    body.send_keys("?")
    assert help.get_attribute("open") is not None and "play or pause" in help.text, "? does not show the keys"
    body.send_keys("?")
    assert help.get_attribute("open") is None, "? does not hide the keys"


def whole_program():
    # The program is listed once, numbered; the highlight goes to the line each step executes, back up
    # the loop on the second pass. A click on a line goes to the next step that executes it.
    body = open_page(loop)
    items = driver.find_elements(By.CSS_SELECTOR, "#code li")
    assert [li.get_attribute("data-line") for li in items] == [str(n) for n in range(1, 8)], "not the program"
    assert items[0].text == "1  int main()" and items[3].text == "4      for (int i = 0; i < 2; ++i)", items[3].text
    for step, line in enumerate([3, 4, 5, 4, 5, 6], 1):
        body.send_keys(Keys.ARROW_RIGHT)
        assert current_item().get_attribute("data-line") == str(line), "step %d highlights line %s" % (
            step, current_item().get_attribute("data-line"))
        assert driver.current_url.endswith("#step=%d" % step)
    for click, step in [(4, 2), (4, 4), (1, 4), (6, 6)]:
        items[click - 1].click()
        assert driver.current_url.endswith("#step=%d" % step), "a click on line %d: %s" % (click, driver.current_url)


try:
    subprocess.run([kemo, "--export", work + "/html", "Simple math", "--format", "html"], check=True)
    subprocess.run([kemo, "--export", work + "/png", "Simple math"], check=True)
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for arg in ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--user-data-dir=" + work + "/profile",
                "--window-size=1400,1000", "--force-device-scale-factor=1"]:
        options.add_argument(arg)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"),
                              options=options)
    driver.get("file://" + work + "/html/2-simple-math.html")
    body = driver.find_element(By.TAG_NAME, "body")
    settled_canvas(work + "/png/title.png", "on opening")
    assert not driver.find_elements(By.CSS_SELECTOR, "#code li.cur"), "a step is highlighted before the first"

    for _ in range(3):
        body.send_keys(Keys.ARROW_RIGHT)
    item = current_item()
    assert item.get_attribute("data-step") == "2" and item.get_attribute("aria-current") == "step"
    assert item.text == "  int b = 5;", "highlighted code: %r" % item.text
    assert item.value_of_css_property("background-color") == "rgba(255, 255, 180, 1)"
    label = driver.find_element(By.ID, "pic").get_attribute("aria-label")
    assert "Step 3 of 7" in label and "int b = 5;" in label, label
    settled_canvas(work + "/png/step02.png", "after Right three times")

    body.send_keys(Keys.END)
    assert current_item().get_attribute("data-step") == "6"
    settled_canvas(work + "/png/step06.png", "after End")
    body.send_keys(Keys.ARROW_LEFT)
    assert current_item().get_attribute("data-step") == "5"
    body.send_keys(Keys.HOME)
    assert current_item().get_attribute("data-step") == "0"
    driver.find_elements(By.CSS_SELECTOR, "#code li")[4].click()
    assert current_item().get_attribute("data-step") == "4"
    settled_canvas(work + "/png/step04.png", "after a click on step 5")

    play = driver.find_element(By.ID, "play")
    play.click()
    assert play.text == "Pause" and play.get_attribute("aria-pressed") == "true"
    WebDriverWait(driver, 10).until(lambda d: current_item().get_attribute("data-step") == "6")
    play.click()
    assert play.text == "Play"

    driver.set_window_size(390, 844)
    overflow = driver.execute_script(
        "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
    assert overflow <= 0, "the page is %d px wider than a phone" % overflow

    subprocess.run([kemo, "--export", work + "/all", "--format", "html", "--lessons", fixture], check=True,
                   stdout=subprocess.DEVNULL)
    # The lesson file's lesson comes last in the index, after the course's lessons.
    with open(work + "/all/index.html") as f:
        pages = re.findall(r'<a href="([^"]+)">', f.read())
    loop, before_loop = pages[-1], pages[-2]
    assert loop.endswith("-loop-program.html"), pages
    failed = []
    for case in [words_under_the_picture, space_plays_and_pauses, addresses, pause_choice, step_slider,
                 links_between_lessons, smooth_on_a_phone, tab_to_the_code, key_help, whole_program]:
        try:
            case()
        except Exception as e:  # a missing element fails its case too; the others still run
            failed.append("%s: %s %s" % (case.__name__, type(e).__name__, str(e).splitlines()[0] if str(e) else ""))
    assert not failed, "\n".join(failed)

    errors = [e for e in driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
    assert not errors, errors
    print("browser test passed")
finally:
    if driver:
        driver.quit()
    shutil.rmtree(work, ignore_errors=True)
