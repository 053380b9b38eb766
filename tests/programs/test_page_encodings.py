"""Pages in the encodings that policies are written in, served to the privacy page's view with the encoding named in
the answer, in the page or nowhere: each is drawn as the same page in UTF-8 is."""

import tempfile
import unittest
from pathlib import Path

from PIL import Image

from pages import PageTest, Pages, press

JAPANESE = "個人情報の取り扱いについて。当社はお客様のデータを大切に保管します。"
CHINESE = "隐私政策：我们如何收集、使用和保护您的个人数据。"

# Each encoding, by a label that browsers know, with a policy's opening in a language that it is written for.
TEXTS = {
    "windows-1252": "Politique de confidentialité : vos données, « cookies » et café — 2 € par an.",
    "iso-8859-2": "Zásady ochrany osobních údajů: Łódź, żółć, ďábel a šťáva.",
    "iso-8859-5": "Политика конфиденциальности: как мы храним ваши данные.",
    "shift_jis": JAPANESE,
    "euc-jp": JAPANESE,
    "euc-kr": "개인정보 처리방침: 회사는 이용자의 개인정보를 소중히 다룹니다.",
    "gbk": CHINESE,
    "gb18030": CHINESE + "€",
    "big5": "隱私權政策：我們如何蒐集、使用及保護您的個人資料。",
}

PAGE = "<html><head>{meta}<title>Policy</title></head><body><h1>{text}</h1><p>{text}</p><p>{text}</p></body></html>"


def page(text, charset):
    return PAGE.format(meta=f'<meta charset="{charset}">' if charset else "", text=text)


class PageEncodingsTest(PageTest, unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.pages = self.enterContext(Pages())
        self.driver = self.at_home(self.folder / "data")

    def shot_of(self, body, content_type):
        self.pages.page, self.pages.content_type = body, content_type
        self.open_page(self.driver)
        name = self.folder / f"{len(list(self.folder.glob('*.png')))}.png"
        self.shown(self.driver)
        self.driver.do("frames 30", f"shot {name}")
        press(self.driver, "web_close.png")
        with Image.open(name) as shot:
            return shot.convert("RGB").tobytes()

    def test_a_page_is_read_in_the_encoding_that_the_answer_or_the_page_declares(self):
        for charset, text in TEXTS.items():
            with self.subTest(charset=charset):
                in_utf8 = self.shot_of(page(text, charset), "text/html; charset=utf-8")
                # Dark text on white.
                self.assertIn(bytes(3), in_utf8)
                # The answer's charset stands above the page's.
                self.assertEqual(self.shot_of(page(text, "utf-8").encode(charset), f"text/html; charset={charset}"),
                                 in_utf8)
                self.assertEqual(self.shot_of(page(text, charset).encode(charset), "text/html"), in_utf8)

    def test_a_page_that_declares_no_encoding_is_read_as_utf8_when_it_is_and_otherwise_as_windows_1252(self):
        text = TEXTS["windows-1252"]
        in_utf8 = self.shot_of(page(text, None), "text/html; charset=utf-8")
        self.assertEqual(self.shot_of(page(text, None).encode(), "text/html"), in_utf8)
        self.assertEqual(self.shot_of(page(text, None).encode("cp1252"), "text/html"), in_utf8)
        self.assertEqual(self.shot_of(b"\xef\xbb\xbf" + page(text, "iso-8859-5").encode(), "text/html"), in_utf8)

    def test_a_page_may_declare_its_encoding_as_its_answer_would(self):
        text = TEXTS["euc-kr"]
        declared = page(text, None).replace(
            "<head>", '<head><meta http-equiv="Content-Type" content="text/html; charset=EUC-KR">')
        self.assertEqual(self.shot_of(declared.encode("euc-kr"), "text/html"),
                         self.shot_of(declared.encode(), "text/html; charset=utf-8"))


if __name__ == "__main__":
    unittest.main()
