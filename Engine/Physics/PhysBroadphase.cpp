#include "PhysBroadphase.h"

namespace PhysBroadphasePrivate
{
	// Half the surface of a box: what a query pays for entering it, in proportion.
	btScalar HalfArea(const btDbvtVolume& Box)
	{
		const btVector3 Size = Box.Maxs() - Box.Mins();
		return Size.x() * Size.y() + Size.y() * Size.z() + Size.z() * Size.x();
	}

	btScalar HalfAreaOfBoth(const btDbvtVolume& A, const btDbvtVolume& B)
	{
		btDbvtVolume Both;
		Merge(A, B, Both);
		return HalfArea(Both);
	}

	// The library's own way to get a node (its one spare node first), so its removal frees ours.
	btDbvtNode* NewNode(btDbvt& Tree)
	{
		if (Tree.m_free != nullptr)
		{
			btDbvtNode* Node = Tree.m_free;
			Tree.m_free = nullptr;
			return Node;
		}
		return new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
	}

	void Refit(btDbvtNode& Node)
	{
		Merge(Node.childs[0]->volume, Node.childs[1]->volume, Node.volume);
	}

	// Swaps one child of Node with a grandchild under the other child when that shrinks the other
	// child's box most; Node's own box keeps its leaves and so its size. Repeated up the path of
	// each new leaf, this pairs up neighbours that arrived one after another. True when turned.
	bool Turn(btDbvtNode& Node)
	{
		btDbvtNode* Children[2] = { Node.childs[0], Node.childs[1] };
		btScalar BestGain = 0;
		int BestInner = -1;
		int BestSlot = -1;
		for (int Inner = 0; Inner < 2; ++Inner)
		{
			const btDbvtNode* Child = Children[Inner];
			if (Child->isleaf())
			{
				continue;
			}
			const btDbvtNode* Other = Children[1 - Inner];
			const btScalar Now = HalfArea(Child->volume);
			for (int Slot = 0; Slot < 2; ++Slot)
			{
				// Other takes the grandchild's place beside the grandchild that stays.
				const btScalar Gain = Now - HalfAreaOfBoth(Other->volume, Child->childs[1 - Slot]->volume);
				if (Gain > BestGain)
				{
					BestGain = Gain;
					BestInner = Inner;
					BestSlot = Slot;
				}
			}
		}
		if (BestInner < 0)
		{
			return false;
		}
		btDbvtNode* Inner = Children[BestInner];
		btDbvtNode* Other = Children[1 - BestInner];
		btDbvtNode* Grandchild = Inner->childs[BestSlot];
		Inner->childs[BestSlot] = Other;
		Other->parent = Inner;
		Node.childs[1 - BestInner] = Grandchild;
		Grandchild->parent = &Node;
		Refit(*Inner);
		return true;
	}
}

btBroadphaseProxy* FPhysBroadphase::createProxy(const btVector3& AabbMin, const btVector3& AabbMax, int ShapeType, void* UserPtr,
	int CollisionFilterGroup, int CollisionFilterMask, btDispatcher* Dispatcher)
{
	if (!m_deferedcollide)
	{
		// Pairs found at once are the library's business; keep its whole path.
		return btDbvtBroadphase::createProxy(AabbMin, AabbMax, ShapeType, UserPtr, CollisionFilterGroup, CollisionFilterMask, Dispatcher);
	}
	// As the library makes a proxy: new bodies start in the dynamic tree at the current stage.
	btDbvtProxy* Proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(AabbMin, AabbMax, UserPtr, CollisionFilterGroup, CollisionFilterMask);
	Proxy->stage = m_stageCurrent;
	Proxy->m_uniqueId = ++m_gid;
	Proxy->leaf = InsertLeaf(m_sets[DYNAMIC_SET], btDbvtVolume::FromMM(AabbMin, AabbMax), Proxy);
	btDbvtProxy*& Stage = m_stageRoots[m_stageCurrent];
	Proxy->links[0] = nullptr;
	Proxy->links[1] = Stage;
	if (Stage != nullptr)
	{
		Stage->links[0] = Proxy;
	}
	Stage = Proxy;
	return Proxy;
}

btDbvtNode* FPhysBroadphase::InsertLeaf(btDbvt& Tree, const btDbvtVolume& Box, void* Data)
{
	using namespace PhysBroadphasePrivate;
	btDbvtNode* Leaf = NewNode(Tree);
	Leaf->parent = nullptr;
	Leaf->volume = Box;
	Leaf->childs[1] = nullptr;
	Leaf->data = Data;
	++Tree.m_leaves;
	if (Tree.m_root == nullptr)
	{
		Tree.m_root = Leaf;
		return Leaf;
	}
	// Walk down while hanging the leaf lower costs less than hanging it here: a new parent costs
	// its surface, and every box on the way grows to take the leaf in.
	btDbvtNode* Sibling = Tree.m_root;
	btScalar Inherited = 0;
	while (Sibling->isinternal())
	{
		const btScalar Both = HalfAreaOfBoth(Sibling->volume, Box);
		const btScalar Here = 2 * Both + Inherited;
		const btScalar Below = Inherited + 2 * (Both - HalfArea(Sibling->volume));
		btScalar ChildCost[2];
		for (int Index = 0; Index < 2; ++Index)
		{
			const btDbvtNode* Child = Sibling->childs[Index];
			const btScalar WithLeaf = HalfAreaOfBoth(Child->volume, Box);
			ChildCost[Index] = Below + 2 * (Child->isleaf() ? WithLeaf : WithLeaf - HalfArea(Child->volume));
		}
		if (Here <= ChildCost[0] && Here <= ChildCost[1])
		{
			break;
		}
		Inherited = Below;
		Sibling = Sibling->childs[ChildCost[1] < ChildCost[0] ? 1 : 0];
	}
	btDbvtNode* Parent = Sibling->parent;
	btDbvtNode* Node = NewNode(Tree);
	Node->parent = Parent;
	Node->childs[0] = Sibling;
	Node->childs[1] = Leaf;
	Sibling->parent = Node;
	Leaf->parent = Node;
	Refit(*Node);
	if (Parent == nullptr)
	{
		Tree.m_root = Node;
		return Leaf;
	}
	Parent->childs[Parent->childs[1] == Sibling ? 1 : 0] = Node;
	// Above a node whose box stayed the same and that was not turned, nothing has changed.
	for (btDbvtNode* Above = Parent; Above != nullptr; Above = Above->parent)
	{
		const btDbvtVolume Before = Above->volume;
		Refit(*Above);
		if (!Turn(*Above) && !NotEqual(Before, Above->volume))
		{
			break;
		}
	}
	return Leaf;
}
