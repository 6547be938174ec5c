#pragma once

// A value that another thread delivers later: the producer holds the TPromise, the consumer the
// TFuture. Both are move-only; a future is valid until its value is consumed.

#include "CoreTypes.h"
#include "Misc/Timespan.h"
#include "Templates/Function.h"
#include "Templates/UnrealTemplate.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

namespace FuturePrivate
{
// What a promise and its future share: the completion flag, the result and the callback run on set.
class FFutureStateBase
{
public:
	explicit FFutureStateBase(TUniqueFunction<void()>&& InCompletionCallback)
		: CompletionCallback(MoveTemp(InCompletionCallback))
	{
	}

	bool IsComplete() const
	{
		std::lock_guard<std::mutex> Guard(Mutex);
		return bComplete;
	}

	void Wait() const
	{
		std::unique_lock<std::mutex> Guard(Mutex);
		Completed.wait(Guard, [this] { return bComplete; });
	}

	bool WaitFor(double Seconds) const
	{
		std::unique_lock<std::mutex> Guard(Mutex);
		if (Seconds <= 0.0)
		{
			return bComplete;
		}
		return Completed.wait_for(Guard, std::chrono::duration<double>(Seconds), [this] { return bComplete; });
	}

protected:
	// Caller has stored the result under Mutex; publishes it and runs the completion callback.
	void MarkCompleteLocked(std::unique_lock<std::mutex>& Guard)
	{
		bComplete = true;
		Completed.notify_all();
		Guard.unlock();
		if (CompletionCallback)
		{
			TUniqueFunction<void()> Callback = MoveTemp(CompletionCallback);
			Callback();
		}
	}

	mutable std::mutex Mutex;
	mutable std::condition_variable Completed;
	bool bComplete = false;
	TUniqueFunction<void()> CompletionCallback;
};

template<typename ResultType>
class TFutureState final : public FFutureStateBase
{
public:
	using FFutureStateBase::FFutureStateBase;

	template<typename... ArgTypes>
	void EmplaceResult(ArgTypes&&... Args)
	{
		std::unique_lock<std::mutex> Guard(Mutex);
		checkf(!bComplete, "A promise's value was set twice");
		Result.emplace(Forward<ArgTypes>(Args)...);
		MarkCompleteLocked(Guard);
	}

	// Only read after Wait, when nothing writes it any more.
	ResultType& GetResult()
	{
		Wait();
		return *Result;
	}

private:
	std::optional<ResultType> Result;
};

template<>
class TFutureState<void> final : public FFutureStateBase
{
public:
	using FFutureStateBase::FFutureStateBase;

	void EmplaceResult()
	{
		std::unique_lock<std::mutex> Guard(Mutex);
		checkf(!bComplete, "A promise's value was set twice");
		MarkCompleteLocked(Guard);
	}

	void GetResult()
	{
		Wait();
	}
};

template<typename ResultType>
class TFutureBase
{
public:
	bool IsValid() const { return State != nullptr; }

	bool IsReady() const { return State && State->IsComplete(); }

	/** Blocks until the value arrives. */
	void Wait() const
	{
		if (State)
		{
			State->Wait();
		}
	}

	/** Blocks up to Duration; true when the value is there. */
	bool WaitFor(const FTimespan& Duration) const
	{
		return State && State->WaitFor(Duration.GetTotalSeconds());
	}

protected:
	TFutureBase() = default;
	explicit TFutureBase(std::shared_ptr<TFutureState<ResultType>> InState) : State(MoveTemp(InState)) {}

	std::shared_ptr<TFutureState<ResultType>> State;
};
}

template<typename ResultType>
class TPromise;

template<typename ResultType>
class TFuture final : public FuturePrivate::TFutureBase<ResultType>
{
	using Super = FuturePrivate::TFutureBase<ResultType>;
	friend class TPromise<ResultType>;

public:
	TFuture() = default;
	TFuture(TFuture&&) = default;
	TFuture& operator=(TFuture&&) = default;
	TFuture(const TFuture&) = delete;
	TFuture& operator=(const TFuture&) = delete;

	/** Waits for the value and returns it; the future stays valid. */
	const ResultType& Get() const
	{
		checkf(this->State, "Get on an invalid TFuture");
		return this->State->GetResult();
	}

	/** Waits for the value and moves it out; the future becomes invalid. */
	ResultType Consume()
	{
		checkf(this->State, "Consume on an invalid TFuture");
		ResultType Value = MoveTemp(this->State->GetResult());
		this->State.reset();
		return Value;
	}

	/** Drops the future without waiting. */
	void Reset() { this->State.reset(); }

private:
	explicit TFuture(std::shared_ptr<FuturePrivate::TFutureState<ResultType>> InState) : Super(MoveTemp(InState)) {}
};

template<>
class TFuture<void> final : public FuturePrivate::TFutureBase<void>
{
	using Super = FuturePrivate::TFutureBase<void>;
	friend class TPromise<void>;

public:
	TFuture() = default;
	TFuture(TFuture&&) = default;
	TFuture& operator=(TFuture&&) = default;
	TFuture(const TFuture&) = delete;
	TFuture& operator=(const TFuture&) = delete;

	/** Waits until the work is done. */
	void Get() const
	{
		checkf(this->State, "Get on an invalid TFuture");
		this->State->GetResult();
	}

	void Consume()
	{
		Get();
		this->State.reset();
	}

	void Reset() { this->State.reset(); }

private:
	explicit TFuture(std::shared_ptr<FuturePrivate::TFutureState<void>> InState) : Super(MoveTemp(InState)) {}
};

template<typename ResultType>
class TPromise final
{
public:
	TPromise()
		: State(std::make_shared<FuturePrivate::TFutureState<ResultType>>(TUniqueFunction<void()>()))
	{
	}

	/** CompletionCallback runs on the thread that sets the value, right after it is set. */
	explicit TPromise(TUniqueFunction<void()>&& CompletionCallback)
		: State(std::make_shared<FuturePrivate::TFutureState<ResultType>>(MoveTemp(CompletionCallback)))
	{
	}

	TPromise(TPromise&&) = default;
	TPromise& operator=(TPromise&&) = default;
	TPromise(const TPromise&) = delete;
	TPromise& operator=(const TPromise&) = delete;

	/** The future for this promise; only one may be taken. */
	TFuture<ResultType> GetFuture()
	{
		checkf(!bFutureRetrieved, "A promise's future was taken twice");
		bFutureRetrieved = true;
		return TFuture<ResultType>(State);
	}

	template<typename... ArgTypes>
	void EmplaceValue(ArgTypes&&... Args)
	{
		checkf(State, "Setting the value of a moved-from promise");
		State->EmplaceResult(Forward<ArgTypes>(Args)...);
	}

	template<typename ValueType>
		requires (!std::is_void_v<ResultType> && std::is_constructible_v<ResultType, ValueType&&>)
	void SetValue(ValueType&& Value)
	{
		EmplaceValue(Forward<ValueType>(Value));
	}

	void SetValue()
		requires (std::is_void_v<ResultType>)
	{
		EmplaceValue();
	}

private:
	std::shared_ptr<FuturePrivate::TFutureState<ResultType>> State;
	bool bFutureRetrieved = false;
};
