// The tree of a compiled expression. Names are already bound to field slots, variable slots and
// functions; bound parameters are literals.
#pragma once

#include "platform/runtime/comparison.h"
#include "platform/runtime/value.h"
#include "platform/xbase/field_slot.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::xbase {

struct FunctionDef;

enum class NodeKind {
    Literal,     // literal
    Field,       // field
    Variable,    // variable
    Negate,      // -child
    Not,         // .NOT. child
    And,         // child0 .AND. child1 (short-circuit)
    Or,          // child0 .OR. child1 (short-circuit)
    Arithmetic,  // child0 op child1
    Compare,     // child0 comparison child1
    Contains,    // child0 $ child1
    Call,        // function(children...)
    Array,       // { children... }
};

enum class ArithmeticOp { Add, Subtract, Multiply, Divide, Modulo, Power };

struct Node {
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Frees the subtree in a loop: a long chain (a + b + c ...) must not recurse once per term.
    ~Node()
    {
        std::vector<std::unique_ptr<Node>> pending = std::move(children);
        while (!pending.empty()) {
            std::unique_ptr<Node> next = std::move(pending.back());
            pending.pop_back();
            for (auto& child : next->children)
                pending.push_back(std::move(child));
            next->children.clear();
        }
    }

    NodeKind kind = NodeKind::Literal;
    int position = 0;  // byte offset of the node's first token, for messages
    // The type the node always has, known at compile time; Nil when only evaluation tells.
    runtime::ValueType type = runtime::ValueType::Nil;
    int height = 1;    // levels of recursion below and including this node (a chain's left spine counts once)
    std::string name;  // field, variable or function name as bound, for messages

    runtime::Value literal;
    FieldSlot field;
    int variable = -1;
    ArithmeticOp arithmetic = ArithmeticOp::Add;
    runtime::Comparison comparison = runtime::Comparison::Equal;
    const FunctionDef* function = nullptr;
    std::vector<std::unique_ptr<Node>> children;
};

} // namespace platform::xbase
