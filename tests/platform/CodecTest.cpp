#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/codec/Base64.h"
#include "platform/codec/Cipher.h"
#include "platform/codec/Digest.h"
#include "platform/codec/Gzip.h"
#include "platform/codec/JsonParser.h"
#include "platform/codec/JsonText.h"
#include "platform/codec/Rijndael256.h"
#include "platform/codec/SocketIoPacket.h"

namespace {

const std::string kKey = "0123456789abcdefghijklmnopqrstuv";
const Cipher kCipher{"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "saltsaltsaltsaltsaltsaltsaltsalt!?!?"};

TEST(Cipher, MatchesTheKnownAnswer) {
    EXPECT_EQ(ToHex(DecodeBase64(kCipher.Encrypt("hello", kKey)).value()),
              "fe380eabe9491955a87952c4543e08bb17807679f66b77736f5d6c7f1cdaeebe");
}

TEST(Cipher, ChainsEachBlockToTheOneBefore) {
    std::string plain(32, 'a');
    plain += "hello";
    const std::string both = Rijndael256(kKey, kCipher.iv).Encrypt(plain);
    EXPECT_EQ(both.substr(32), Rijndael256(kKey, both.substr(0, 32)).Encrypt("hello"));
}

TEST(Cipher, ReadsBackEveryLengthAndByte) {
    std::string text;
    for (int length = 0; length < 300; text += static_cast<char>(length++)) {
        ASSERT_EQ(kCipher.Decrypt(kCipher.Encrypt(text, "key"), "key"), text);
    }
}

TEST(Cipher, RefusesWhatItCannotRead) {
    const std::string good = kCipher.Encrypt("hello", "key");
    for (const std::string& bad : {std::string(), std::string("not base64!!"), std::string("QQ=A"), good.substr(4)}) {
        EXPECT_EQ(kCipher.Decrypt(bad, "key"), std::nullopt) << bad;
    }
    EXPECT_EQ(kCipher.Decrypt(good, "other"), std::nullopt);
    EXPECT_EQ(kCipher.Encrypt("hello", "열쇠"), "");
}

TEST(Cipher, MakesKeysFromTheTextThenTheSaltThenBlanks) {
    EXPECT_EQ(kCipher.MakeKey(kKey + "too long", 32), kKey);
    EXPECT_EQ(kCipher.MakeKey("12345", 32), "12345" + kCipher.salt.substr(0, 27));
    EXPECT_EQ((Cipher{"", "s"}.MakeKey("가", 4)), "가s  ");
}

TEST(Cipher, ASignatureHoldsOnlyForItsBodyAndToken) {
    const std::string signature = kCipher.Sign("abc", "device", "token");
    EXPECT_EQ(kCipher.Decrypt(signature, "token"), "device:900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(kCipher.SignerOf(signature, "abc", "token"), "device");
    EXPECT_EQ(kCipher.SignerOf(signature, "abd", "token"), std::nullopt);
    EXPECT_EQ(kCipher.SignerOf(signature, "abc", "other"), std::nullopt);
}

TEST(Gzip, UnpacksUpToItsLimitAndNoDamagedStream) {
    const std::string text(200'000, 'x');
    std::string stream = Gzip(text);
    EXPECT_TRUE(StartsWithGzipMagic(stream));
    EXPECT_EQ(Gunzip(stream, text.size()), text);
    EXPECT_THROW(Gunzip(stream, text.size() - 1), GzipError);
    EXPECT_THROW(Gunzip(stream.substr(0, stream.size() - 1), text.size()), GzipError);
    stream[stream.size() / 2] ^= 1;
    EXPECT_THROW(Gunzip(stream, text.size()), GzipError);
}

TEST(UntrustedJson, LimitsNestingWidthAndTheWholeWorkButNotWhatTextsHold) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseUntrustedJson(nested(64)));
    EXPECT_FALSE(ParseUntrustedJson(nested(65)));
    const std::string deep = nested(100);
    EXPECT_TRUE(ParseUntrustedJson(R"({"a":"\")" + deep + R"("})"));

    std::string wide = "{";
    for (int member = 0; member < 5000; ++member) wide += fmt::format("\"{}\":0,", member);
    EXPECT_FALSE(ParseUntrustedJson(wide + "\"last\":0}"));
    EXPECT_FALSE(ParseUntrustedJson("[" + wide + "\"last\":0}]"));
    EXPECT_FALSE(ParseUntrustedJson("{\"a\":"));

    // Each object is allowed, but reading many of them one member at a time would take seconds.
    const auto objectOf = [](int members) {
        std::string object = "{";
        for (int member = 0; member < members; ++member) object += fmt::format("\"{}\":0,", member);
        object.back() = '}';
        return object;
    };
    const std::string widest = objectOf(4096);
    const auto listOf = [&](int count) {
        std::string list = "[" + widest;
        for (int object = 1; object < count; ++object) list += "," + widest;
        return list + "]";
    };
    EXPECT_TRUE(ParseUntrustedJson(listOf(1)));
    EXPECT_FALSE(ParseUntrustedJson(listOf(409)));
    // With a second object of 4,093 members the work is the limit to the unit, every comma counted.
    EXPECT_TRUE(ParseUntrustedJson("[" + widest + "," + objectOf(4093) + "]"));
    EXPECT_FALSE(ParseUntrustedJson("[" + widest + "," + objectOf(4094) + "]"));
    // A list too long for simdjson to count its entries in the word that opens it.
    std::string longest = "[";
    for (size_t entry = 0; entry <= UntrustedJsonLimits::kMaxWork; ++entry) longest += "0,";
    longest.back() = ']';
    EXPECT_FALSE(ParseUntrustedJson(longest));
}

TEST(UntrustedJson, CountsEachNumberOnceWhateverItsValue) {
    // simdjson keeps a number's value in a word after it, and these values have the bits of a word that starts a
    // number (l, u, d) or opens an object too wide or a long list. A row of the first kind and then rows of all of
    // them: in the long list their runs cross the blocks in which the work is counted, and the short one is less
    // than a block, whose words are told apart otherwise.
    for (const auto& [firstRow, rounds] : {std::pair{40, 50}, {2, 1}}) {
        std::string list = "[";
        for (int number = 0; number < firstRow; ++number) list += "7854277745839177733,";
        for (int round = 0; round < rounds; ++round) {
            for (const char* number : {"7854277745839177733", "8502796092180529157", "7277816993535754245",
                                       "8863105541501616133", "6557245352418738181"}) {
                list += std::string(number) + ",";
            }
        }
        list += R"({"a":0,"b":0}])";
        // The list, the commas between its entries, and the object's two members and their comma.
        const size_t entries = firstRow + 5 * rounds + 1;
        const size_t work = 1 + (entries - 1) + (1 + 2) + 1;
        EXPECT_TRUE(ParseUntrustedJson(list, work)) << entries;
        EXPECT_FALSE(ParseUntrustedJson(list, work - 1)) << entries;
    }
}

TEST(UntrustedJson, ReadsATextUpToItsEndWhereverItLies) {
    // What follows each text in its buffer would make it another document, or none.
    for (const auto& [json, beyond] : {std::pair{"[1,2]", ",3]"},
                                       {R"({"a":"b"})", R"(,"c":1})"},
                                       {"12", "345"},
                                       {R"("ab")", R"(cd")"},
                                       {"[1,", "2]"}}) {
        std::string roomy = std::string(json) + beyond + std::string(100, ' ');
        roomy.resize(std::strlen(json));
        std::string tight = json;
        tight.shrink_to_fit();
        for (const std::string* text : {&roomy, &tight}) {
            const auto value = JsonParser::Borrow()->Parse(*text);
            const auto expected = ParseUntrustedJson(std::string_view(json));
            ASSERT_EQ(value.has_value(), expected.has_value()) << json;
            if (value) {
                EXPECT_EQ(ToOrderedJson(*value), *expected) << json;
            }
        }
    }
}

TEST(SocketIoPacket, SplitsAMessageAndRefusesMalformedOnes) {
    const auto packet = SocketIoPacket::Decode(R"(42/admin,17["a,b",1])").value();
    EXPECT_EQ(packet.type, SocketIoPacket::Type::Event);
    EXPECT_EQ(packet.space, "/admin");
    EXPECT_EQ(packet.ackId, 17);
    EXPECT_EQ(packet.payload, R"(["a,b",1])");
    EXPECT_EQ(SocketIoPacket::Decode("40/admin").value().payload, "");

    for (const char* bad : {"", "4", "9", "43[true]", "451-[]", "4299999999999999999999999[]"}) {
        EXPECT_FALSE(SocketIoPacket::Decode(bad)) << bad;
    }
}

}  // namespace
