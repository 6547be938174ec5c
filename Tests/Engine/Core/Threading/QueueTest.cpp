/*
 * Exercises TQueue with one producer, with several producers in Mpsc mode, and through its
 * single-threaded calls. The queued numbers carry their own order, so the consumer can spot a
 * lost, repeated or reordered item without extra locking. Consumers poll in a loop, because
 * Dequeue returns false on an empty queue instead of waiting.
 */
#include "Containers/Queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

TEST(Queue, SpscKeepsOrderAcrossThreads)
{
	TQueue<int32> Queue;
	EXPECT_TRUE(Queue.IsEmpty());
	constexpr int32 Count = 100000;
	std::thread Producer([&]
		{
			for (int32 Value = 0; Value < Count; ++Value)
			{
				Queue.Enqueue(Value);
			}
		});
	int32 Expected = 0;
	while (Expected < Count)
	{
		int32 Value = -1;
		if (Queue.Dequeue(Value))
		{
			ASSERT_EQ(Value, Expected);
			++Expected;
		}
	}
	Producer.join();
	EXPECT_TRUE(Queue.IsEmpty());
}

TEST(Queue, MpscDeliversEveryItemOnceInEachProducersOrder)
{
	constexpr int32 NumProducers = 6;
	constexpr int32 PerProducer = 20000;
	TQueue<int64, EQueueMode::Mpsc> Queue;
	std::vector<std::thread> Producers;
	for (int32 Producer = 0; Producer < NumProducers; ++Producer)
	{
		Producers.emplace_back([&Queue, Producer]
			{
				for (int32 Index = 0; Index < PerProducer; ++Index)
				{
					// Packs producer and index into one number: producer 2, index 5 becomes 2 *
					// 20000 + 5 = 40005, which the consumer splits again with / and %.
					Queue.Enqueue(int64(Producer) * PerProducer + Index);
				}
			});
	}

	std::vector<int32> NextIndex(NumProducers, 0);
	int32 Received = 0;
	while (Received < NumProducers * PerProducer)
	{
		int64 Value = 0;
		if (!Queue.Dequeue(Value))
		{
			std::this_thread::yield();
			continue;
		}
		const int32 Producer = int32(Value / PerProducer);
		const int32 Index = int32(Value % PerProducer);
		ASSERT_GE(Producer, 0);
		ASSERT_LT(Producer, NumProducers);
		// Order holds only within one producer, so each has its own next expected index and items
		// of different producers may interleave.
		ASSERT_EQ(Index, NextIndex[Producer]);
		++NextIndex[Producer];
		++Received;
	}
	for (std::thread& Producer : Producers)
	{
		Producer.join();
	}
	int64 Extra = 0;
	EXPECT_FALSE(Queue.Dequeue(Extra));
	for (int32 Producer = 0; Producer < NumProducers; ++Producer)
	{
		EXPECT_EQ(NextIndex[Producer], PerProducer);
	}
}

TEST(Queue, PeekPopEmptyAndMoveOnlyItems)
{
	TQueue<std::unique_ptr<int32>> Queue;
	Queue.Enqueue(std::make_unique<int32>(1));
	Queue.Enqueue(std::make_unique<int32>(2));
	Queue.Enqueue(std::make_unique<int32>(3));

	std::unique_ptr<int32>* Front = Queue.Peek();
	ASSERT_NE(Front, nullptr);
	EXPECT_EQ(**Front, 1);
	// Drops item 1, the one Front points to, so Front must not be used after this and the next
	// Dequeue yields 2.
	EXPECT_TRUE(Queue.Pop());

	std::unique_ptr<int32> Out;
	ASSERT_TRUE(Queue.Dequeue(Out));
	EXPECT_EQ(*Out, 2);

	// Item 3 is still queued here, so Empty has something to discard.
	Queue.Empty();
	EXPECT_TRUE(Queue.IsEmpty());
	EXPECT_EQ(Queue.Peek(), nullptr);
	EXPECT_FALSE(Queue.Pop());

	TQueue<int32> Copyable;
	Copyable.Enqueue(7);
	int32 Peeked = 0;
	// This overload copies the front item out and leaves it queued, hence the non-empty check
	// below.
	EXPECT_TRUE(Copyable.Peek(Peeked));
	EXPECT_EQ(Peeked, 7);
	EXPECT_FALSE(Copyable.IsEmpty());
}
