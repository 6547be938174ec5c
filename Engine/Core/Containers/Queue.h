#pragma once

// An unbounded first-in first-out queue between threads, without locks.
// Spsc: one producer thread and one consumer thread. Mpsc: any number of producer threads and one
// consumer thread. In both modes only the consumer may call Dequeue, Pop, Peek, IsEmpty and Empty.

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

#include <atomic>

enum class EQueueMode
{
	Spsc,
	Mpsc,
};

template<typename T, EQueueMode Mode = EQueueMode::Spsc>
class TQueue
{
public:
	using FElementType = T;

	TQueue()
	{
		// The consumer always points at a spent node whose successor is the next item.
		Tail = new FNode();
		Head.store(Tail, std::memory_order_relaxed);
	}

	~TQueue()
	{
		while (Tail)
		{
			FNode* Node = Tail;
			Tail = Tail->NextNode.load(std::memory_order_relaxed);
			delete Node;
		}
	}

	TQueue(const TQueue&) = delete;
	TQueue& operator=(const TQueue&) = delete;

	/** Adds an item at the back; always succeeds (the bool matches the engine's signature). */
	bool Enqueue(const FElementType& Item)
	{
		Link(new FNode(Item));
		return true;
	}

	bool Enqueue(FElementType&& Item)
	{
		Link(new FNode(MoveTemp(Item)));
		return true;
	}

	/** Moves the front item into OutItem and removes it; false when empty. */
	bool Dequeue(FElementType& OutItem)
	{
		FNode* Popped = Tail->NextNode.load(std::memory_order_acquire);
		if (!Popped)
		{
			return false;
		}
		OutItem = MoveTemp(Popped->Item);
		AdvanceTail(Popped);
		return true;
	}

	/** Removes the front item; false when empty. */
	bool Pop()
	{
		FNode* Popped = Tail->NextNode.load(std::memory_order_acquire);
		if (!Popped)
		{
			return false;
		}
		AdvanceTail(Popped);
		return true;
	}

	/** Removes every item. */
	void Empty()
	{
		while (Pop())
		{
		}
	}

	bool IsEmpty() const
	{
		return Tail->NextNode.load(std::memory_order_acquire) == nullptr;
	}

	/** Copies the front item into OutItem without removing it; false when empty. */
	bool Peek(FElementType& OutItem) const
	{
		FNode* Front = Tail->NextNode.load(std::memory_order_acquire);
		if (!Front)
		{
			return false;
		}
		OutItem = Front->Item;
		return true;
	}

	/** The front item, or null when empty; valid until the next Dequeue or Pop. */
	FElementType* Peek()
	{
		FNode* Front = Tail->NextNode.load(std::memory_order_acquire);
		return Front ? &Front->Item : nullptr;
	}

	const FElementType* Peek() const
	{
		return const_cast<TQueue*>(this)->Peek();
	}

private:
	struct FNode
	{
		FNode() = default;
		explicit FNode(const FElementType& InItem) : Item(InItem) {}
		explicit FNode(FElementType&& InItem) : Item(MoveTemp(InItem)) {}

		std::atomic<FNode*> NextNode{nullptr};
		FElementType Item{};
	};

	// Producers swing Head to the new node, then publish it to whoever holds the old head.
	void Link(FNode* NewNode)
	{
		FNode* OldHead;
		if constexpr (Mode == EQueueMode::Mpsc)
		{
			OldHead = Head.exchange(NewNode, std::memory_order_acq_rel);
		}
		else
		{
			OldHead = Head.load(std::memory_order_relaxed);
			Head.store(NewNode, std::memory_order_relaxed);
		}
		OldHead->NextNode.store(NewNode, std::memory_order_release);
	}

	// The popped node becomes the new spent node; its item is released now rather than on the next pop.
	void AdvanceTail(FNode* Popped)
	{
		FNode* OldTail = Tail;
		Tail = Popped;
		Tail->Item = FElementType();
		delete OldTail;
	}

	alignas(64) std::atomic<FNode*> Head;
	alignas(64) FNode* Tail;
};
