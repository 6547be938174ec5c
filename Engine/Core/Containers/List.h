#pragma once

// TDoubleLinkedList: a list of heap nodes linked both ways. A node keeps its address while it is
// in the list, so callers may hold a node (or its value) across insertions, moves and the removal
// of other nodes. Not thread-safe.

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

template<typename ElementType>
class TDoubleLinkedList
{
public:
	class TDoubleLinkedListNode
	{
	public:
		explicit TDoubleLinkedListNode(const ElementType& InValue) : Value(InValue) {}
		explicit TDoubleLinkedListNode(ElementType&& InValue) : Value(MoveTemp(InValue)) {}

		ElementType& GetValue() { return Value; }
		const ElementType& GetValue() const { return Value; }
		TDoubleLinkedListNode* GetNextNode() const { return NextNode; }
		TDoubleLinkedListNode* GetPrevNode() const { return PrevNode; }

	private:
		friend class TDoubleLinkedList;

		ElementType Value;
		TDoubleLinkedListNode* NextNode = nullptr;
		TDoubleLinkedListNode* PrevNode = nullptr;
	};

	template<typename NodeType, typename ValueType>
	class TIteratorBase
	{
	public:
		explicit TIteratorBase(NodeType* InNode) : Node(InNode) {}

		// A body that may unlink the node it is on walks by hand and reads the next node first.
		TIteratorBase& operator++()
		{
			Node = Node->GetNextNode();
			return *this;
		}
		ValueType& operator*() const { return Node->GetValue(); }
		ValueType* operator->() const { return &Node->GetValue(); }
		bool operator!=(const TIteratorBase& Other) const { return Node != Other.Node; }
		bool operator==(const TIteratorBase& Other) const { return Node == Other.Node; }
		NodeType* GetNode() const { return Node; }

	private:
		NodeType* Node;
	};

	using TIterator = TIteratorBase<TDoubleLinkedListNode, ElementType>;
	using TConstIterator = TIteratorBase<const TDoubleLinkedListNode, const ElementType>;

	TDoubleLinkedList() = default;
	~TDoubleLinkedList() { Empty(); }

	TDoubleLinkedList(const TDoubleLinkedList&) = delete;
	TDoubleLinkedList& operator=(const TDoubleLinkedList&) = delete;

	TDoubleLinkedList(TDoubleLinkedList&& Other)
		: HeadNode(Other.HeadNode)
		, TailNode(Other.TailNode)
		, ListSize(Other.ListSize)
	{
		Other.HeadNode = Other.TailNode = nullptr;
		Other.ListSize = 0;
	}

	TDoubleLinkedList& operator=(TDoubleLinkedList&& Other)
	{
		if (this != &Other)
		{
			Empty();
			HeadNode = Other.HeadNode;
			TailNode = Other.TailNode;
			ListSize = Other.ListSize;
			Other.HeadNode = Other.TailNode = nullptr;
			Other.ListSize = 0;
		}
		return *this;
	}

	int32 Num() const { return ListSize; }
	bool IsEmpty() const { return ListSize == 0; }

	TDoubleLinkedListNode* GetHead() const { return HeadNode; }
	TDoubleLinkedListNode* GetTail() const { return TailNode; }

	TDoubleLinkedListNode* AddHead(const ElementType& Value) { return LinkHead(new TDoubleLinkedListNode(Value)); }
	TDoubleLinkedListNode* AddHead(ElementType&& Value) { return LinkHead(new TDoubleLinkedListNode(MoveTemp(Value))); }
	TDoubleLinkedListNode* AddTail(const ElementType& Value) { return LinkTail(new TDoubleLinkedListNode(Value)); }
	TDoubleLinkedListNode* AddTail(ElementType&& Value) { return LinkTail(new TDoubleLinkedListNode(MoveTemp(Value))); }

	// Moves a node of this list to the front or the back; no allocation.
	void MoveToHead(TDoubleLinkedListNode* Node)
	{
		if (Node && Node != HeadNode)
		{
			Unlink(Node);
			LinkHead(Node);
		}
	}

	void MoveToTail(TDoubleLinkedListNode* Node)
	{
		if (Node && Node != TailNode)
		{
			Unlink(Node);
			LinkTail(Node);
		}
	}

	// Takes a node of this list out; with bDelete it is freed, else the caller owns it.
	void RemoveNode(TDoubleLinkedListNode* Node, bool bDelete = true)
	{
		if (!Node)
		{
			return;
		}
		Unlink(Node);
		if (bDelete)
		{
			delete Node;
		}
	}

	// The first node, from the head, whose value satisfies Predicate.
	template<typename PredicateType>
	TDoubleLinkedListNode* FindNodeByPredicate(PredicateType&& Predicate) const
	{
		for (TDoubleLinkedListNode* Node = HeadNode; Node; Node = Node->NextNode)
		{
			if (Predicate(Node->Value))
			{
				return Node;
			}
		}
		return nullptr;
	}

	// Whether Node is one of this list's nodes (compares addresses only).
	bool ContainsNode(const TDoubleLinkedListNode* Node) const
	{
		for (const TDoubleLinkedListNode* Each = HeadNode; Each; Each = Each->NextNode)
		{
			if (Each == Node)
			{
				return true;
			}
		}
		return false;
	}

	void Empty()
	{
		TDoubleLinkedListNode* Node = HeadNode;
		HeadNode = TailNode = nullptr;
		ListSize = 0;
		while (Node)
		{
			TDoubleLinkedListNode* Next = Node->NextNode;
			delete Node;
			Node = Next;
		}
	}

	TIterator begin() { return TIterator(HeadNode); }
	TIterator end() { return TIterator(nullptr); }
	TConstIterator begin() const { return TConstIterator(HeadNode); }
	TConstIterator end() const { return TConstIterator(nullptr); }

private:
	TDoubleLinkedListNode* LinkHead(TDoubleLinkedListNode* Node)
	{
		Node->PrevNode = nullptr;
		Node->NextNode = HeadNode;
		if (HeadNode)
		{
			HeadNode->PrevNode = Node;
		}
		else
		{
			TailNode = Node;
		}
		HeadNode = Node;
		++ListSize;
		return Node;
	}

	TDoubleLinkedListNode* LinkTail(TDoubleLinkedListNode* Node)
	{
		Node->NextNode = nullptr;
		Node->PrevNode = TailNode;
		if (TailNode)
		{
			TailNode->NextNode = Node;
		}
		else
		{
			HeadNode = Node;
		}
		TailNode = Node;
		++ListSize;
		return Node;
	}

	void Unlink(TDoubleLinkedListNode* Node)
	{
		if (Node->PrevNode)
		{
			Node->PrevNode->NextNode = Node->NextNode;
		}
		else
		{
			HeadNode = Node->NextNode;
		}
		if (Node->NextNode)
		{
			Node->NextNode->PrevNode = Node->PrevNode;
		}
		else
		{
			TailNode = Node->PrevNode;
		}
		Node->PrevNode = Node->NextNode = nullptr;
		--ListSize;
	}

	TDoubleLinkedListNode* HeadNode = nullptr;
	TDoubleLinkedListNode* TailNode = nullptr;
	int32 ListSize = 0;
};
