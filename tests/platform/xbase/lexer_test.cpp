/*
 * Tokenizes complete texts and checks the kind, text, position and number of the tokens, or that
 * the text is refused with a syntax error. A successful list closes with an End token.
 */
#include "platform/xbase/lexer.h"

#include <gtest/gtest.h>

using namespace platform::xbase;

TEST(Lexer, TokensOfAKeyAndAFilter)
{
    // The dots in x.and..5 must be told apart: the first two enclose the operator, the third
    // begins the number 0.5. Names come out in capitals.
    const auto tokens = Lexer::tokenize("Upper( _field->K_Nummer)+KUNDEN.x.and..5>=[a]");
    ASSERT_TRUE(tokens.ok());
    const TokenKind kinds[] = {TokenKind::Name, TokenKind::LeftParen, TokenKind::Name, TokenKind::Arrow,
                               TokenKind::Name, TokenKind::RightParen, TokenKind::Plus, TokenKind::Name,
                               TokenKind::Dot, TokenKind::Name, TokenKind::And, TokenKind::Number,
                               TokenKind::GreaterEqual, TokenKind::Text, TokenKind::End};
    ASSERT_EQ(tokens->size(), std::size(kinds));
    for (std::size_t i = 0; i < tokens->size(); ++i)
        EXPECT_EQ((*tokens)[i].kind, kinds[i]) << i;
    EXPECT_EQ((*tokens)[0].text, "UPPER");
    EXPECT_EQ((*tokens)[2].text, "_FIELD");
    // Token positions count from 0, unlike the positions in error messages.
    EXPECT_EQ((*tokens)[2].position, 7);
    EXPECT_EQ((*tokens)[11].number, 0.5);
    EXPECT_EQ((*tokens)[11].decimals, 1);
    EXPECT_EQ((*tokens)[13].text, "a");
}

TEST(Lexer, TextLiteralsKeepBytesAndCase)
{
    const auto tokens = Lexer::tokenize("'Müller' \"O'Neil\" [say \"x\"]");
    ASSERT_TRUE(tokens.ok());
    EXPECT_EQ((*tokens)[0].text, "Müller");
    EXPECT_EQ((*tokens)[1].text, "O'Neil");
    EXPECT_EQ((*tokens)[2].text, "say \"x\"");
}

TEST(Lexer, RefusesWhatTheLanguageLacks)
{
    // 400 digits exceed the largest double, about 1.8e308, so the literal must be refused rather
    // than become infinity.
    const std::string huge(400, '9');
    for (const std::string text : {"&macro", "a := 1", "x@y", "'open", "a;b", "`x`", huge.c_str()}) {
        const auto tokens = Lexer::tokenize(text);
        ASSERT_FALSE(tokens.ok()) << text;
        EXPECT_EQ(tokens.error().code, platform::ErrorCode::Syntax);
    }
}
