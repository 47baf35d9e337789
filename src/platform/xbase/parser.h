// Recursive-descent parser of the expression language. Binds names while it parses: fields and
// memory variables through the Scope, functions through the function table, `?` to the bound
// parameters in order.
#pragma once

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"
#include "platform/xbase/ast.h"
#include "platform/xbase/lexer.h"
#include "platform/xbase/scope.h"

#include <memory>
#include <span>
#include <vector>

namespace platform::xbase {

// Deeper texts are refused: no expression can exhaust the stack while parsed or evaluated.
constexpr int kMaxNesting = 64;
constexpr int kMaxTreeHeight = 256;

class Parser {
public:
    using NodePtr = std::unique_ptr<Node>;

    Parser(std::vector<Token> tokens, const Scope& scope, std::span<const runtime::Value> parameters);

    // The whole token list as one expression, or a code block without parameters around one.
    Result<NodePtr> parse();

private:
    Result<NodePtr> parseBlock();
    Result<NodePtr> parseOr();
    Result<NodePtr> parseAnd();
    Result<NodePtr> parseNot();
    Result<NodePtr> parseRelation();
    Result<NodePtr> parseAdditive();
    Result<NodePtr> parseTerm();
    Result<NodePtr> parsePower();
    Result<NodePtr> parseUnary();
    Result<NodePtr> parsePrimary();
    Result<NodePtr> parseArray();
    Result<NodePtr> parseCall(const Token& name);
    Result<NodePtr> parseName(const Token& name);
    Result<NodePtr> nested(Result<NodePtr> (Parser::*rule)());

    Result<NodePtr> bindField(const Token& at, const std::string& alias, const std::string& name);
    Result<NodePtr> bindVariable(const Token& at, const std::string& name);
    Result<NodePtr> binary(NodeKind kind, const Token& op, NodePtr left, NodePtr right);

    const Token& peek() const { return m_tokens[m_pos]; }
    const Token& peekAt(std::size_t ahead) const;
    const Token& advance();
    bool accept(TokenKind kind);
    Status expect(TokenKind kind, const char* what);
    Error unexpected(const char* what) const;

    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    const Scope& m_scope;
    std::span<const runtime::Value> m_parameters;
    std::size_t m_nextParameter = 0;
    int m_nesting = 0;
};

} // namespace platform::xbase
