// Box2D finds new contacts by looking up every box that moved in its tree of boxes and listing
// every box it overlaps; the pairs that share a collision group are only turned down afterwards.
// The units of one side share a group, and a crowd of them at a spawn point or at the front
// overlaps itself everywhere, so that lookup grew with the square of the crowd. This search walks
// the very same tree in the very same order, but passes over every branch whose boxes all share
// the moving box's group, so that the pairs it hands to the contact manager, and the order it
// hands them in, are exactly those the library's own search would have kept. Box2D calls this
// member through its symbol table, so this definition takes the place of its own (as the step
// clock's); a test compares the two, contact for contact. The browser build links Box2D whole
// into the program and keeps the library's own search.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)

#include <vector>

#include <box2d/b2_broad_phase.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_fixture.h>

namespace {

// The search reads the tree and the list of moved boxes, which the library keeps private. An
// explicit instantiation may name private members, which gives their member pointers here.
template <typename Tag, typename Tag::type Member>
struct Expose {
    friend typename Tag::type Get(Tag) { return Member; }
};

struct BroadPhaseTree {
    using type = b2DynamicTree b2BroadPhase::*;
    friend type Get(BroadPhaseTree);
};
struct MoveBuffer {
    using type = int32* b2BroadPhase::*;
    friend type Get(MoveBuffer);
};
struct MoveCount {
    using type = int32 b2BroadPhase::*;
    friend type Get(MoveCount);
};
struct TreeRoot {
    using type = int32 b2DynamicTree::*;
    friend type Get(TreeRoot);
};
struct TreeNodes {
    using type = b2TreeNode* b2DynamicTree::*;
    friend type Get(TreeNodes);
};
struct TreeCapacity {
    using type = int32 b2DynamicTree::*;
    friend type Get(TreeCapacity);
};

template struct Expose<BroadPhaseTree, &b2BroadPhase::m_tree>;
template struct Expose<MoveBuffer, &b2BroadPhase::m_moveBuffer>;
template struct Expose<MoveCount, &b2BroadPhase::m_moveCount>;
template struct Expose<TreeRoot, &b2DynamicTree::m_root>;
template struct Expose<TreeNodes, &b2DynamicTree::m_nodes>;
template struct Expose<TreeCapacity, &b2DynamicTree::m_nodeCapacity>;

// A group that turns down every pair within it (Box2D's negative group index), or 0 for none.
int16 ExcludingGroupOf(const b2TreeNode& leaf) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(leaf.userData);
    const int16 group = proxy->fixture->GetFilterData().groupIndex;
    return group < 0 ? group : int16{0};
}

// Kept from search to search, so that a step allocates nothing once the battle has its size.
struct Buffers {
    std::vector<int16> soleGroup;
    std::vector<int32> stack;
    std::vector<b2Pair> pairs;
};

Buffers& BuffersOfThisThread() {
    static thread_local Buffers buffers;
    return buffers;
}

class Search {
public:
    explicit Search(b2BroadPhase& broadPhase)
        : broadPhase_(broadPhase),
          tree_(broadPhase.*Get(BroadPhaseTree{})),
          nodes_(tree_.*Get(TreeNodes{})),
          root_(tree_.*Get(TreeRoot{})),
          soleGroup_(BuffersOfThisThread().soleGroup),
          stack_(BuffersOfThisThread().stack),
          pairs_(BuffersOfThisThread().pairs) {}

    void Run(b2ContactManager& manager) {
        int32* moved = broadPhase_.*Get(MoveBuffer{});
        int32& movedCount = broadPhase_.*Get(MoveCount{});
        if (movedCount == 0) return;
        pairs_.clear();
        LabelBranches();
        for (int32 i = 0; i < movedCount; ++i) {
            if (moved[i] != b2BroadPhase::e_nullProxy) Query(moved[i]);
        }
        for (const b2Pair& pair : pairs_) manager.AddPair(tree_.GetUserData(pair.proxyIdA), tree_.GetUserData(pair.proxyIdB));
        for (int32 i = 0; i < movedCount; ++i) {
            if (moved[i] != b2BroadPhase::e_nullProxy) tree_.ClearMoved(moved[i]);
        }
        movedCount = 0;
    }

private:
    // Each node's group when every box under it has that same excluding group, else 0.
    void LabelBranches() {
        soleGroup_.resize(static_cast<size_t>(tree_.*Get(TreeCapacity{})));
        if (root_ != b2_nullNode) Label(root_);
    }

    int16 Label(int32 id) {
        const b2TreeNode& node = nodes_[id];
        int16 group = 0;
        if (node.IsLeaf()) {
            group = ExcludingGroupOf(node);
        } else {
            const int16 first = Label(node.child1);
            const int16 second = Label(node.child2);
            group = first == second ? first : int16{0};
        }
        soleGroup_[static_cast<size_t>(id)] = group;
        return group;
    }

    // The library's walk: depth first, the second child before the first, a leaf paired unless it
    // is the moving box itself or moved too with a higher number (that one's walk finds the pair).
    void Query(int32 queryId) {
        const b2AABB& box = tree_.GetFatAABB(queryId);
        const int16 group = soleGroup_[static_cast<size_t>(queryId)];
        stack_.clear();
        stack_.push_back(root_);
        while (!stack_.empty()) {
            const int32 id = stack_.back();
            stack_.pop_back();
            if (id == b2_nullNode) continue;
            const b2TreeNode& node = nodes_[id];
            if (!b2TestOverlap(node.aabb, box)) continue;
            if (group != 0 && soleGroup_[static_cast<size_t>(id)] == group) continue;
            if (!node.IsLeaf()) {
                stack_.push_back(node.child1);
                stack_.push_back(node.child2);
                continue;
            }
            if (id == queryId || (tree_.WasMoved(id) && id > queryId)) continue;
            pairs_.push_back({b2Min(id, queryId), b2Max(id, queryId)});
        }
    }

    b2BroadPhase& broadPhase_;
    b2DynamicTree& tree_;
    const b2TreeNode* nodes_;
    int32 root_;
    std::vector<int16>& soleGroup_;
    std::vector<int32>& stack_;
    std::vector<b2Pair>& pairs_;
};

}  // namespace

void b2ContactManager::FindNewContacts() { Search(m_broadPhase).Run(*this); }

#endif
