// Grammar of the expression language, one rule per function. Precedence from loosest:
// .OR., .AND., .NOT., comparisons and $, + -, * / %, ** ^, unary - +.
#include "platform/xbase/parser.h"

#include "platform/xbase/functions_p.h"

#include <algorithm>

namespace platform::xbase {

using runtime::Comparison;
using runtime::Value;
using runtime::ValueType;

namespace {

// Builds a typed syntax tree from the tokens by recursive descent: each precedence level calls the
// next tighter one and loops over its own operators. Names are resolved against the scope while
// parsing, so field and variable nodes already carry their slots, and each "?" takes the next
// bound value. The token position and the parameter counter only move forward, so a Parser serves
// a single call of parse. The first error is handed up through the rules and ends the parse.
// Nesting and tree height are both limited, because parsing recurses and the finished tree can be
// walked recursively.
ValueType fieldType(char type)
{
    switch (type) {
    case 'C':
    case 'M': return ValueType::Text;
    case 'N':
    case 'F':
    case 'I':
    case 'B':
    case 'Y': return ValueType::Number;
    case 'D': return ValueType::Date;
    case 'L': return ValueType::Logic;
    default: return ValueType::Nil;
    }
}

// Derives the type from what is known before evaluation. Date - Date is a Number and Number + Date
// a Date, but Number - Date matches no rule. Nil then means undetermined and is no error here,
// since an operand whose type is still open ends up there too.
ValueType arithmeticType(ArithmeticOp op, ValueType left, ValueType right)
{
    const bool additive = op == ArithmeticOp::Add || op == ArithmeticOp::Subtract;
    if (!additive)
        return ValueType::Number;
    if (left == ValueType::Text && right == ValueType::Text)
        return ValueType::Text;
    if (left == ValueType::Number && right == ValueType::Number)
        return ValueType::Number;
    if (left == ValueType::Date && right == ValueType::Number)
        return ValueType::Date;
    if (left == ValueType::Number && right == ValueType::Date && op == ArithmeticOp::Add)
        return ValueType::Date;
    if (left == ValueType::Date && right == ValueType::Date && op == ArithmeticOp::Subtract)
        return ValueType::Number;
    return ValueType::Nil;
}

// ORDER XBASE-COMPARE
Comparison comparisonOf(TokenKind kind)
{
    switch (kind) {
    case TokenKind::Equal: return Comparison::Equal;
    case TokenKind::ExactEqual: return Comparison::ExactEqual;
    case TokenKind::NotEqual: return Comparison::NotEqual;
    case TokenKind::Less: return Comparison::Less;
    case TokenKind::LessEqual: return Comparison::LessEqual;
    case TokenKind::Greater: return Comparison::Greater;
    // Covers GreaterEqual and also Contains, because parseRelation calls this for both of its node
    // kinds.
    default: return Comparison::GreaterEqual;
    }
}

bool isComparison(TokenKind kind)
{
    return kind == TokenKind::Equal || kind == TokenKind::ExactEqual || kind == TokenKind::NotEqual ||
           kind == TokenKind::Less || kind == TokenKind::LessEqual || kind == TokenKind::Greater ||
           kind == TokenKind::GreaterEqual;
}

std::unique_ptr<Node> makeNode(NodeKind kind, const Token& at)
{
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->position = at.position;
    return node;
}

// The End token shows nothing, which makes syntaxError leave out the quoted part.
std::string shown(const Token& token)
{
    return token.kind == TokenKind::End ? std::string() : token.text;
}

} // namespace

// The tokens must not be empty and have to end with End, as Lexer::tokenize delivers them. The
// parameters are a span, so the caller keeps the values alive during the parse.
Parser::Parser(std::vector<Token> tokens, const Scope& scope, std::span<const Value> parameters)
    : m_tokens(std::move(tokens)), m_scope(scope), m_parameters(parameters)
{
}

// Looking past the end gives the last token, End, so callers need no check of their own.
const Token& Parser::peekAt(std::size_t ahead) const
{
    return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)];
}

// Never moves past the last token. The returned reference stays good while further rules run,
// because the rules leave the token list unchanged; the callers hold on to op that way.
const Token& Parser::advance()
{
    const Token& token = m_tokens[m_pos];
    if (m_pos + 1 < m_tokens.size())
        ++m_pos;
    return token;
}

bool Parser::accept(TokenKind kind)
{
    if (peek().kind != kind)
        return false;
    advance();
    return true;
}

// On a mismatch nothing is consumed, so the error points at the token actually found.
Status Parser::expect(TokenKind kind, const char* what)
{
    if (accept(kind))
        return success();
    return unexpected(what);
}

Error Parser::unexpected(const char* what) const
{
    const Token& token = peek();
    return syntaxError(token.kind == TokenKind::End ? std::string(what) + ", Ende gefunden" : what, token.position,
                       shown(token));
}

// Runs a rule one nesting level deeper; refuses texts nested beyond kMaxNesting.
Result<Parser::NodePtr> Parser::nested(Result<NodePtr> (Parser::*rule)())
{
    // Counts the rules in progress and so limits the recursion of the parser itself, for instance
    // for a long row of opening brackets.
    if (++m_nesting > kMaxNesting)
        return syntaxError("Ausdruck zu tief geschachtelt", peek().position, shown(peek()));
    auto result = (this->*rule)();
    --m_nesting;
    // Tree height is a separate limit. Not, Negate, Array and Call nodes grow taller without
    // testing it themselves, so it is enforced here when the rule returns.
    if (result.ok() && (*result)->height > kMaxTreeHeight)
        return syntaxError("Ausdruck zu tief geschachtelt", (*result)->position, "");
    return result;
}

// Joins two operands under an operator. The caller adds type and operator afterwards, and only if
// the result is ok, since the height limit can refuse the node.
Result<Parser::NodePtr> Parser::binary(NodeKind kind, const Token& op, NodePtr left, NodePtr right)
{
    auto node = makeNode(kind, op);
    // Replaces the operator's position, so that the node points at the start of its text.
    node->position = left->position;
    // A chain continued on the left (a + b + c, a .AND. b .AND. c) is evaluated in a loop: only
    // its right operands nest deeper.
    const bool chained = left->kind == kind && (kind == NodeKind::Arithmetic || kind == NodeKind::And || kind == NodeKind::Or);
    // With operands of height h, a + b has h + 1 and a + b + c still has h + 1, while a + (b + c)
    // has h + 2. Comparisons do not count as chains, so a = b = c gains a level with each
    // operator.
    node->height = std::max(chained ? left->height : left->height + 1, right->height + 1);
    if (node->height > kMaxTreeHeight)
        return syntaxError("Ausdruck zu tief geschachtelt", op.position, op.text);
    // Left is child 0 and right is child 1; KeyProgram::addLeaves depends on this order.
    node->children.push_back(std::move(left));
    node->children.push_back(std::move(right));
    return node;
}

// expression := block | orExpr
Result<Parser::NodePtr> Parser::parse()
{
    // "{" alone could also open an array, so the token behind it decides.
    const bool block = peek().kind == TokenKind::LeftBrace && peekAt(1).kind == TokenKind::Bar;
    auto root = block ? parseBlock() : nested(&Parser::parseOr);
    if (!root.ok())
        return root;
    // The rules stop at the first token they cannot use. Without this check "a b" would be
    // accepted as just a.
    if (peek().kind != TokenKind::End)
        return unexpected("Operator oder Ende erwartet");
    // Too few values are noticed at the "?" that lacks one; surplus ones only show at the end.
    if (m_nextParameter != m_parameters.size())
        return makeError(ErrorCode::InvalidArgument,
                         "Mehr Parameter übergeben (" + std::to_string(m_parameters.size()) +
                             ") als der Ausdruck verwendet (" + std::to_string(m_nextParameter) + ")");
    return root;
}

// block := "{" "|" "|" orExpr "}"
Result<Parser::NodePtr> Parser::parseBlock()
{
    // parse has already seen "{" and "|", so both are skipped untested. The second "|" has to
    // follow at once, which rules out block parameters.
    advance();
    advance();
    if (!accept(TokenKind::Bar))
        return unexpected("Codeblock ohne Parameter erwartet");
    auto body = nested(&Parser::parseOr);
    if (!body.ok())
        return body;
    const Status closed = expect(TokenKind::RightBrace, "'}' erwartet");
    if (!closed.ok())
        return closed.error();
    // The block leaves no node of its own: {|| a} gives the same tree as a.
    return body;
}

// orExpr := andExpr { ".OR." andExpr }
Result<Parser::NodePtr> Parser::parseOr()
{
    // Operands come from parseAnd, so a .OR. b .AND. c groups as a .OR. (b .AND. c).
    auto left = parseAnd();
    while (left.ok() && peek().kind == TokenKind::Or) {
        const Token& op = advance();
        auto right = parseAnd();
        if (!right.ok())
            return right;
        // binary may fail on the height limit. The loop condition then ends the loop, and the
        // error is returned as left.
        left = binary(NodeKind::Or, op, std::move(*left), std::move(*right));
        if (left.ok())
            (*left)->type = ValueType::Logic;
    }
    return left;
}

// andExpr := notExpr { ".AND." notExpr }
Result<Parser::NodePtr> Parser::parseAnd()
{
    auto left = parseNot();
    while (left.ok() && peek().kind == TokenKind::And) {
        const Token& op = advance();
        auto right = parseNot();
        if (!right.ok())
            return right;
        left = binary(NodeKind::And, op, std::move(*left), std::move(*right));
        if (left.ok())
            (*left)->type = ValueType::Logic;
    }
    return left;
}

// notExpr := ( "!" | ".NOT." ) notExpr | relation
Result<Parser::NodePtr> Parser::parseNot()
{
    if (peek().kind != TokenKind::Not)
        return parseRelation();
    // The operand is again a notExpr and so takes in a whole comparison: !a = b means !(a = b).
    // Tighter levels do not know the operator, so a = !b is a syntax error.
    const Token& op = advance();
    auto operand = nested(&Parser::parseNot);
    if (!operand.ok())
        return operand;
    auto node = makeNode(NodeKind::Not, op);
    node->type = ValueType::Logic;
    node->height = (*operand)->height + 1;
    node->children.push_back(std::move(*operand));
    return node;
}

// relation := additive { ( "=" | "==" | "!=" | "<>" | "#" | "<" | "<=" | ">" | ">=" | "$" ) additive }
Result<Parser::NodePtr> Parser::parseRelation()
{
    auto left = parseAdditive();
    // Relations group from the left: a < b < c compares the result of a < b with c.
    while (left.ok() && (isComparison(peek().kind) || peek().kind == TokenKind::Contains)) {
        const Token& op = advance();
        auto right = parseAdditive();
        if (!right.ok())
            return right;
        const NodeKind kind = op.kind == TokenKind::Contains ? NodeKind::Contains : NodeKind::Compare;
        left = binary(kind, op, std::move(*left), std::move(*right));
        if (left.ok()) {
            (*left)->type = ValueType::Logic;
            (*left)->comparison = comparisonOf(op.kind);
        }
    }
    return left;
}

// additive := term { ( "+" | "-" ) term }
Result<Parser::NodePtr> Parser::parseAdditive()
{
    auto left = parseTerm();
    while (left.ok() && (peek().kind == TokenKind::Plus || peek().kind == TokenKind::Minus)) {
        const Token& op = advance();
        auto right = parseTerm();
        if (!right.ok())
            return right;
        const ArithmeticOp arithmetic = op.kind == TokenKind::Plus ? ArithmeticOp::Add : ArithmeticOp::Subtract;
        // Has to be worked out before binary, which moves both operands away.
        const ValueType type = arithmeticType(arithmetic, (*left)->type, (*right)->type);
        left = binary(NodeKind::Arithmetic, op, std::move(*left), std::move(*right));
        if (left.ok()) {
            (*left)->arithmetic = arithmetic;
            (*left)->type = type;
        }
    }
    return left;
}

// term := power { ( "*" | "/" | "%" ) power }
Result<Parser::NodePtr> Parser::parseTerm()
{
    // Operators of this level group from the left, so 10 % 3 * 2 is (10 % 3) * 2.
    auto left = parsePower();
    while (left.ok() && (peek().kind == TokenKind::Star || peek().kind == TokenKind::Slash ||
                         peek().kind == TokenKind::Percent)) {
        const Token& op = advance();
        auto right = parsePower();
        if (!right.ok())
            return right;
        left = binary(NodeKind::Arithmetic, op, std::move(*left), std::move(*right));
        if (left.ok()) {
            (*left)->arithmetic = op.kind == TokenKind::Star    ? ArithmeticOp::Multiply
                                  : op.kind == TokenKind::Slash ? ArithmeticOp::Divide
                                                                : ArithmeticOp::Modulo;
            (*left)->type = ValueType::Number;
        }
    }
    return left;
}

// power := unary { ( "**" | "^" ) unary }
Result<Parser::NodePtr> Parser::parsePower()
{
    // Powers group from the left too: 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2 = 64, not 512. Signs bind tighter,
    // so -2 ^ 2 is (-2) ^ 2 = 4.
    auto left = parseUnary();
    while (left.ok() && peek().kind == TokenKind::Power) {
        const Token& op = advance();
        auto right = parseUnary();
        if (!right.ok())
            return right;
        left = binary(NodeKind::Arithmetic, op, std::move(*left), std::move(*right));
        if (left.ok()) {
            (*left)->arithmetic = ArithmeticOp::Power;
            (*left)->type = ValueType::Number;
        }
    }
    return left;
}

// unary := ( "-" | "+" ) unary | primary
Result<Parser::NodePtr> Parser::parseUnary()
{
    if (peek().kind == TokenKind::Plus) {
        advance();
        // A plus sign leaves no node, so the operand comes back as it is, whatever its type.
        return nested(&Parser::parseUnary);
    }
    if (peek().kind != TokenKind::Minus)
        return parsePrimary();
    const Token& op = advance();
    auto operand = nested(&Parser::parseUnary);
    if (!operand.ok())
        return operand;
    // The sign is not folded into a number: -5 is a Negate node over the literal 5. The type is
    // set to Number whatever the operand's type is.
    auto node = makeNode(NodeKind::Negate, op);
    node->type = ValueType::Number;
    node->height = (*operand)->height + 1;
    node->children.push_back(std::move(*operand));
    return node;
}

// primary := NUMBER | TEXT | ".T." | ".F." | "?" | "(" orExpr ")" | array | NAME-based
Result<Parser::NodePtr> Parser::parsePrimary()
{
    const Token& token = peek();
    // Makes a literal from the current token and consumes it. The type is read before the value is
    // moved into the node.
    auto literal = [&](Value value) {
        auto node = makeNode(NodeKind::Literal, token);
        node->type = value.type();
        node->literal = std::move(value);
        advance();
        return node;
    };
    switch (token.kind) {
    case TokenKind::Number:
        return literal(Value::number(token.number, token.decimals));
    case TokenKind::Text:
        return literal(Value::text(token.text));
    case TokenKind::True:
        return literal(Value::logic(true));
    case TokenKind::False:
        return literal(Value::logic(false));
    case TokenKind::Parameter:
        // Values are taken in the order in which the "?" appear in the text. They enter the tree
        // as literals and are not scanned, so a text value cannot turn into operators or names.
        if (m_nextParameter >= m_parameters.size())
            return syntaxError("kein Wert für diesen Parameter übergeben", token.position, token.text);
        return literal(m_parameters[m_nextParameter++]);
    case TokenKind::LeftParen: {
        advance();
        auto inner = nested(&Parser::parseOr);
        if (!inner.ok())
            return inner;
        const Status closed = expect(TokenKind::RightParen, "')' erwartet");
        if (!closed.ok())
            return closed.error();
        // Brackets leave no node, so (a + b) + c and a + b + c give the same tree.
        return inner;
    }
    case TokenKind::LeftBrace:
        // parse handles a block at the very start; one further inside is refused here before
        // parseArray could misread it.
        if (peekAt(1).kind == TokenKind::Bar)
            return syntaxError("Codeblock nur als ganzer Ausdruck erlaubt", token.position, token.text);
        return parseArray();
    case TokenKind::Name: {
        const Token& name = advance();
        // The bracket alone tells a call from a name, so a field may share its name with a
        // function.
        if (peek().kind == TokenKind::LeftParen)
            return parseCall(name);
        return parseName(name);
    }
    default:
        return unexpected("Ausdruck erwartet");
    }
}

// array := "{" [ orExpr { "," orExpr } ] "}"
Result<Parser::NodePtr> Parser::parseArray()
{
    auto node = makeNode(NodeKind::Array, advance());
    node->type = ValueType::Array;
    // An empty array ends here. After a comma another element is required, so {1,} is an error.
    if (!accept(TokenKind::RightBrace)) {
        do {
            auto element = nested(&Parser::parseOr);
            if (!element.ok())
                return element;
            node->height = std::max(node->height, (*element)->height + 1);
            node->children.push_back(std::move(*element));
        } while (accept(TokenKind::Comma));
        const Status closed = expect(TokenKind::RightBrace, "'}' oder ',' erwartet");
        if (!closed.ok())
            return closed.error();
    }
    return node;
}

// call := NAME "(" [ orExpr { "," orExpr } ] ")"
Result<Parser::NodePtr> Parser::parseCall(const Token& name)
{
    // Looked up before the arguments are read, so an unknown function is reported ahead of errors
    // inside its brackets.
    const FunctionDef* function = findFunction(name.text);
    if (function == nullptr)
        return syntaxError("unbekannte Funktion " + name.text, name.position, name.text);
    // Skips the "(" that parsePrimary has already seen.
    advance();
    auto node = makeNode(NodeKind::Call, name);
    // Points into the function table, whose entries must outlive the tree.
    node->function = function;
    node->name = std::string(function->name);
    // Nil for functions whose result depends on the arguments.
    node->type = function->result;
    if (!accept(TokenKind::RightParen)) {
        do {
            auto argument = nested(&Parser::parseOr);
            if (!argument.ok())
                return argument;
            node->height = std::max(node->height, (*argument)->height + 1);
            node->children.push_back(std::move(*argument));
        } while (accept(TokenKind::Comma));
        const Status closed = expect(TokenKind::RightParen, "')' oder ',' erwartet");
        if (!closed.ok())
            return closed.error();
    }
    const int count = static_cast<int>(node->children.size());
    // PadL with one argument is reported as "PadL erwartet 2 bis 3 Argumente, nicht 1"; with equal
    // bounds only one number is named.
    if (count < function->minArgs || count > function->maxArgs)
        return syntaxError(std::string(function->name) + " erwartet " + std::to_string(function->minArgs) +
                               (function->maxArgs != function->minArgs
                                    ? " bis " + std::to_string(function->maxArgs)
                                    : std::string()) +
                               " Argumente, nicht " + std::to_string(count),
                           name.position, name.text);
    // When both branches have the same type the call takes it, so IIf(x, "a", "b") counts as Text
    // in a concatenation. Reading children 1 and 2 relies on the count check above and on a table
    // entry that demands three arguments.
    if (function->name == "IIf" && node->children[1]->type == node->children[2]->type)
        node->type = node->children[1]->type;
    return node;
}

// name := "NIL" | ( "_FIELD" | "FIELD" ) "->" NAME | ( "M" | "MEMVAR" ) "->" NAME
//       | NAME "->" NAME | NAME "." NAME | NAME
Result<Parser::NodePtr> Parser::parseName(const Token& name)
{
    if (peek().kind == TokenKind::Arrow || peek().kind == TokenKind::Dot) {
        const bool arrow = peek().kind == TokenKind::Arrow;
        advance();
        if (peek().kind != TokenKind::Name)
            return unexpected("Feldname erwartet");
        const Token& member = advance();
        // The special prefixes work with the arrow only: M->X is a variable, whereas M.X is field
        // X of alias M.
        if (arrow && (name.text == "_FIELD" || name.text == "FIELD"))
            return bindField(name, "", member.text);
        if (arrow && (name.text == "M" || name.text == "MEMVAR"))
            return bindVariable(name, member.text);
        return bindField(name, name.text, member.text);
    }
    // Tested before the scope, so a field named NIL can only be reached with a prefix.
    if (name.text == "NIL") {
        auto node = makeNode(NodeKind::Literal, name);
        return node;
    }
    auto field = m_scope.findField("", name.text);
    // A field wins over a variable of the same name. Errors other than NotFound also go to
    // bindField, which repeats the lookup and reports them, instead of being hidden by a variable.
    if (field.ok() || field.error().code != ErrorCode::NotFound)
        return bindField(name, "", name.text);
    return bindVariable(name, name.text);
}

Result<Parser::NodePtr> Parser::bindField(const Token& at, const std::string& alias, const std::string& name)
{
    // Shown with an arrow even where the text used a dot.
    const std::string shownName = alias.empty() ? name : alias + "->" + name;
    auto slot = m_scope.findField(alias, name);
    if (!slot.ok()) {
        // Only a missing field becomes a syntax error. Other failures keep their code and message
        // and just gain the position.
        if (slot.error().code == ErrorCode::NotFound)
            return syntaxError("unbekanntes Feld " + shownName, at.position, at.text);
        return makeError(slot.error().code, slot.error().message, "Position " + std::to_string(at.position + 1));
    }
    auto node = makeNode(NodeKind::Field, at);
    // The slot brings the table number and the field layout along, from which KeyProgram takes its
    // offsets and lengths.
    node->field = *slot;
    node->name = shownName;
    node->type = fieldType(slot->layout.type);
    return node;
}

// Works like bindField but leaves the node's type at its default, because no type is taken from
// the slot here.
Result<Parser::NodePtr> Parser::bindVariable(const Token& at, const std::string& name)
{
    auto slot = m_scope.findVariable(name);
    if (!slot.ok()) {
        if (slot.error().code == ErrorCode::NotFound)
            return syntaxError("unbekannter Name " + name, at.position, at.text);
        return makeError(slot.error().code, slot.error().message, "Position " + std::to_string(at.position + 1));
    }
    auto node = makeNode(NodeKind::Variable, at);
    node->variable = *slot;
    node->name = name;
    return node;
}

} // namespace platform::xbase
