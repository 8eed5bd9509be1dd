#!/usr/bin/python3
# The exported lesson page in a real browser (headless chromium): stepping with the keys highlights the
# step's code and shows the step's picture, the Play button plays, the page fits a phone, no console errors.
import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

kemo = sys.argv[1]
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

    errors = [e for e in driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
    assert not errors, errors
    print("browser test passed")
finally:
    if driver:
        driver.quit()
    shutil.rmtree(work, ignore_errors=True)
