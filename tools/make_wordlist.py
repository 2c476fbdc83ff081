#!/usr/bin/env python3
"""Builds the game's word list, assets/text/english_wordlist.txt, from Debian's SCOWL lists.

Regenerate (needs the Debian package "scowl", which puts its lists in /usr/share/dict/scowl):

    sudo apt-get install scowl
    python3 tools/make_wordlist.py

Enemies carry these words and the player types them, so the list keeps everyday English only:
lower-case a-z words of 3 to 8 letters from the common SCOWL sizes, with no proper nouns,
abbreviations, contractions, interjections or rare oddities, and nothing offensive (see the
blocklists below). The output is sorted by length and then alphabetically, one line per length
chunk, words separated by commas, UTF-8 with LF line ends, so running the script twice gives
the same file byte for byte.

Options: --scowl DIR (where the lists are), --out FILE (where the list goes), --check (build it
and compare with the file on disk instead of writing; exits 1 when they differ).
"""

import argparse
import os
import re
import sys

MIN_LENGTH = 3
MAX_LENGTH = 8

# SCOWL sizes: 10 and 20 are the most common words; 35 is still everyday vocabulary. The short
# words are few, so the three-letter list also takes size 35 to reach a useful count.
SIZES_BY_LENGTH = {
    3: (10, 20, 35),
    4: (10, 20),
    5: (10, 20),
    6: (10, 20),
    7: (10, 20),
    8: (10, 20),
}
SPELLINGS = ("english", "american")

WORDS_PER_LINE = 20

# Words that are in the common lists but read as abbreviations, fragments, plurals of letters
# or archaic forms rather than words a player knows at a glance.
NOT_EVERYDAY = {
    "ado", "ads", "aye", "bop", "caw", "chi", "cox", "cur", "dos", "eke", "eon", "ewe", "fen",
    "fez", "fro", "gee", "gob", "hes", "hew", "ifs", "ilk", "ins", "lee", "lop", "lye", "mas",
    "mes", "mew", "nit", "non", "ohm", "ohs", "ova", "pap", "pas", "pis", "qua", "rev", "roe",
    "rue", "sac", "sic", "sop", "sup", "thy", "ugh", "ups", "wan", "wot", "huh", "hmm",
    "thee", "thou", "thine", "whom", "ain", "nope", "okay", "etc", "cant", "wont", "wive",
    "unto", "baud",
}

# Offensive words: slurs, insults aimed at groups or disabilities, words for sexuality and
# identity that would read as an insult on an enemy the player shoots down, sexual and intimate
# anatomical words, scatological words, swearing, words for violent or abusive acts, and hard
# drugs. Exact words; the stem lists below catch most inflections.
BLOCKED_WORDS = {
    # ethnic, religious and other slurs
    "abo", "abos", "beaner", "beaners", "boong", "chinky", "coolie", "coolies", "coon", "coons",
    "dago", "dagos", "darkie", "darkies", "darky", "dink", "dinks", "gringo", "gringos", "gyp",
    "gyps", "gypped", "gypping", "gypsy", "gypsies", "honkey", "honkie", "honky", "hymie",
    "jap", "japs", "jew", "jews", "jewed", "kaffir", "kafir", "kraut", "krauts", "limey",
    "limeys", "mick", "micks", "mulatto", "mulattos", "nigra", "paki", "pakis", "polack",
    "sambo", "savage", "savages", "savagely", "savagery", "shylock", "spic", "spick", "spics",
    "spik", "squaw", "squaws", "towelhead", "wigger", "wog", "wogs", "wop", "wops", "yid",
    "yids", "heathen", "heathens", "infidel", "infidels", "redneck", "rednecks", "hillbilly",
    "ghetto", "ghettos", "slave", "slaves", "slaver", "slavers", "slavery", "slaving",
    "slavish",
    # sexuality and identity words, and slurs for them
    "fag", "fags", "fagot", "fagots", "gay", "gays", "gayer", "gayest", "homo", "homos",
    "lesbian", "lesbians", "poof", "poofs", "poofter", "pansy", "pansies", "shemale",
    "sissy", "sissies", "butch",
    # insults about disability, body or mind
    "cretin", "cretins", "cripple", "crippled", "cripples", "crippling", "fatso", "fatty",
    "idiot", "idiots", "idiotic", "imbecile", "lunatic", "lunatics", "maniac", "maniacs",
    "midget", "midgets", "mongol", "moron", "morons", "moronic", "psycho", "psychos",
    "schizo", "spaz", "loony", "loonies", "nutcase", "nutter", "halfwit", "dimwit", "nitwit",
    # swearing and crude insults
    "arse", "arses", "ass", "asses", "bimbo", "bimbos", "crap", "crappy", "craps",
    "damn", "damned", "damning", "damns", "darn", "darned", "git", "gits", "hell", "hells",
    "hellish", "hellhole", "minger", "munter", "pillock", "plonker", "prat", "prats",
    "prick", "pricks", "scum", "scumbag", "scummy", "skank", "skanky", "slag", "slags",
    "sleaze", "sleazy", "sleazier", "sod", "sods", "sodding", "tosser", "tossers", "turd",
    "turds", "wuss", "wussy",
    # sexual words and intimate body parts
    "anal", "anally", "areola", "bonk", "bonks", "bonked", "boner", "boners", "bootie",
    "bosom", "bosoms", "bosomy", "bra", "bras", "busty", "bum", "bums", "butt", "butts",
    "cock", "cocks", "cum", "cums", "dick", "dicks", "dong", "dongs", "erection",
    "erections", "fetish", "fondle", "fondled", "fondles", "fondling", "foreplay", "frigid",
    "gigolo", "gigolos", "groin", "groins", "grope", "groped", "gropes", "groping", "harem",
    "harems", "hooters", "horny", "hornier", "horniest", "hussy", "kinky", "knockers",
    "labia", "lecher", "lechers", "lechery", "lewd", "lewdly", "lingerie", "loins", "lust",
    "lusted", "lustful", "lusting", "lusts", "lusty", "mistress", "nympho", "nymphos",
    "ogle", "ogled", "ogles", "ogling", "orgies", "orgy", "panties", "pecker", "peckers",
    "penile", "perv", "pervs", "pervert", "perverts", "perverted", "pimp", "pimps",
    "pimped", "pimping", "pussy", "puss", "randy", "raunchy", "seduce", "seduced",
    "seducer", "seduces", "seducing", "sensual", "shag", "shags", "shagged", "shagging",
    "stripper", "strippers", "tampon", "tampons", "testes", "thong", "thongs", "tit", "tits",
    "titty", "titties", "topless", "trollop", "uterus", "viagra", "voyeur", "voyeurs", "wang",
    "wench", "wenches", "willy", "womb", "wombs", "floozy", "floozie", "harlot", "harlots",
    "strumpet", "cuckold", "cuckolds", "concubine", "bordello", "adultery", "adulterer",
    "knickers", "undies", "ovary", "ovaries",
    # scatological and bodily
    "booger", "boogers", "crapper", "dung", "fart", "farts", "farted", "farting", "pee",
    "pees", "peed", "peeing", "piddle", "piddled", "poo", "poos", "poop", "poops", "pooped",
    "pooping", "potty", "puke", "puked", "pukes", "puking", "snot", "snotty", "urine",
    "urinal", "urinals", "pus", "phlegm",
    # violent, cruel or abusive acts, atrocity and self-harm
    "abuse", "abused", "abuser", "abusers", "abuses", "abusing", "abusive", "holocaust",
    "homicide", "homicides", "jihad", "noose", "nooses", "pogrom", "pogroms", "sadism",
    "sadist", "sadists", "sadistic", "maim", "maimed", "maiming", "maims", "obscene",
    "obscenity", "racist", "racists", "racism",
    # hard drugs
    "cocaine", "heroin", "junkie", "junkies", "meth", "opium", "hashish", "narcotic",
    "narcotics", "marijuana",
}

# Stems that make every word holding them offensive, wherever they stand in the word.
BLOCKED_SUBSTRINGS = (
    "fuck", "shit", "cunt", "nigg", "nigr", "fagg", "whore", "wank", "twat", "dildo", "jizz",
    "jism", "piss", "porn", "slut", "bitch", "bastard", "bollock", "boob", "penis", "vagin",
    "vulva", "clitor", "scrot", "testic", "orgasm", "erotic", "molest", "pedophil",
    "paedophil", "sodom", "incest", "bestial", "masturb", "ejacul", "fellat", "cunnil",
    "sperm", "condom", "spunk", "smut", "pube", "pubic", "dyke", "tranny", "lesbo", "faggot",
    "queer", "retard", "spastic", "douche", "wetback", "goddam", "dammit", "asshole",
    "arsehole", "jackass", "dumbass", "genital", "phall", "prostitut", "hooker",
    "brothel", "nude", "nudis", "naked", "lynch", "suicid", "genocid", "terroris",
    "slaughter", "murder", "behead", "massacr", "tortur", "kidnap", "strangl", "fecal",
    "faecal", "feces", "faeces", "excret", "urinat", "vomit", "diarrh", "enema", "rectal",
    "rectum", "crotch", "nipple", "breast", "buttock", "booty", "sexual", "sexy", "sexie",
    "sexis", "transsex", "homosex", "bisex", "heterosex", "nazi", "hitler", "negro", "negress",
    "kike", "chink", "gook", "raghead", "redskin", "halfbreed", "junkie", "marijuan",
)

# Stems that are offensive at the start of a word but also sit harmlessly inside others
# ("rape" in grape and drape, "semen" in basement, "rapist" in therapist, "ass" in class).
BLOCKED_PREFIXES = (
    "rape", "rapist", "semen", "anus", "ass", "arse", "cum", "tit", "anal", "homo", "dick",
    "cock", "crap", "bugger", "poop", "turd", "damn", "hell", "sex", "whor", "wench", "pussy",
)

# Innocent words that a prefix rule above would drop by accident.
PREFIX_EXCEPTIONS = {
    # ass-
    "assemble", "assembly", "assembled", "assembles", "assent", "assented", "assents",
    "assert", "asserted", "asserts", "assess", "assessed", "assesses", "asset", "assets",
    "assign", "assigned", "assigns", "assist", "assisted", "assists", "assume", "assumed",
    "assumes", "assuming", "assure", "assured", "assures", "assuring", "assorted",
    "assort", "assault", "assaults", "assuage", "assuaged",
    # tit-
    "title", "titled", "titles", "titan", "titans", "titanic", "titanium", "tithe", "tithes",
    "titter", "titular", "titbit",
    # cum-
    "cumin", "cumulus", "cumbered",
    # anal-
    "analog", "analogs", "analogy", "analogue", "analyse", "analysed", "analyses",
    "analysis", "analyst", "analysts", "analytic", "analyze", "analyzed", "analyzes",
    # hell-
    "hello", "hellos",
    # cock-
    "cockpit", "cockpits", "cocktail", "cockatoo", "cockle", "cockles", "cockney",
    "cockerel", "cockroach",
    # sex-
    "sextant", "sextet", "sextets", "sexton", "sextons",
}

VOWELS = set("aeiouy")
WORD_RE = re.compile(r"^[a-z]+$")


def read_list(path):
    """The lines of one SCOWL list, as text."""
    with open(path, encoding="utf-8", errors="replace") as f:
        return [line.strip() for line in f]


def is_offensive(word):
    """True for a word that the blocklists rule out."""
    if word in BLOCKED_WORDS:
        return True
    if any(stem in word for stem in BLOCKED_SUBSTRINGS):
        return True
    if word in PREFIX_EXCEPTIONS:
        return False
    return any(word.startswith(stem) for stem in BLOCKED_PREFIXES)


def is_everyday(word):
    """True for a plain lower-case word of a length the game uses."""
    if not (MIN_LENGTH <= len(word) <= MAX_LENGTH):
        return False
    if not WORD_RE.match(word):
        return False
    # Words with no vowel at all are interjections or abbreviations (hmm, brr, nth, tsk).
    if not VOWELS.intersection(word):
        return False
    return word not in NOT_EVERYDAY


def collect(scowl_dir):
    """The sorted word list, as {length: [words]}."""
    by_length = {}
    missing = []
    for length, sizes in SIZES_BY_LENGTH.items():
        words = set()
        for size in sizes:
            for spelling in SPELLINGS:
                path = os.path.join(scowl_dir, f"{spelling}-words.{size}")
                if not os.path.exists(path):
                    missing.append(path)
                    continue
                for word in read_list(path):
                    if len(word) == length and is_everyday(word) and not is_offensive(word):
                        words.add(word)
        by_length[length] = sorted(words)
    if missing:
        for path in sorted(set(missing)):
            print(f"make_wordlist: missing list {path}", file=sys.stderr)
        sys.exit("make_wordlist: the SCOWL lists are incomplete (apt-get install scowl)")
    return by_length


def render(by_length):
    """The file's text: each length in chunks of WORDS_PER_LINE words, comma-separated."""
    lines = []
    for length in sorted(by_length):
        words = by_length[length]
        for i in range(0, len(words), WORDS_PER_LINE):
            lines.append(",".join(words[i:i + WORDS_PER_LINE]))
    return "\n".join(lines) + "\n"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scowl", default="/usr/share/dict/scowl")
    parser.add_argument("--out", default=os.path.join(root, "assets", "text", "english_wordlist.txt"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    if not os.path.isdir(args.scowl):
        sys.exit(f"make_wordlist: {args.scowl} not found (apt-get install scowl)")

    by_length = collect(args.scowl)
    text = render(by_length)

    total = 0
    for length, words in sorted(by_length.items()):
        print(f"{length} letters: {len(words)} words")
        total += len(words)
    print(f"total: {total} words")

    if args.check:
        try:
            with open(args.out, encoding="utf-8", newline="") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current != text:
            print(f"make_wordlist: {args.out} is out of date", file=sys.stderr)
            return 1
        print(f"{args.out} is up to date")
        return 0

    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print(f"wrote {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
