/*
 * Checks the callable wrappers TFunction, TUniqueFunction and TFunctionRef, then TOptional and the
 * pair and tuple types. The wrapper tests follow what happens to the stored callable as wrappers
 * are copied, moved, rebound and reset, or merely borrowed for one call. Calling an unset wrapper
 * or reading an unset optional must end in a check failure, which the death tests recognise by its
 * message.
 */
#include "Misc/Optional.h"
#include "Templates/Function.h"
#include "Templates/Pair.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

#include <string>

namespace FunctionOptionalTestPrivate
{
int32 Triple(int32 Value)
{
	return Value * 3;
}

// TFunctionRef only refers to the callable, so it must not be kept beyond this call. Lambdas,
// plain functions and TFunction objects can all be passed without being copied into an owning
// wrapper.
int32 CallWith(TFunctionRef<int32(int32)> Callback, int32 Value)
{
	return Callback(Value);
}
}

TEST(Function, CopyableFunctionBindsAndUnbinds)
{
	TFunction<int32(int32)> Func;
	EXPECT_FALSE(Func.IsSet());
	Func = [](int32 Value) { return Value + 1; };
	TFunction<int32(int32)> Copy = Func;
	EXPECT_EQ(Copy(1), 2);
	Func = &FunctionOptionalTestPrivate::Triple;
	EXPECT_EQ(Func(2), 6);
	// Copy still runs the original lambda, 2 + 1 = 3, because rebinding Func doesn't touch copies
	// made earlier.
	EXPECT_EQ(Copy(2), 3);

	int32 (*NullPointer)(int32) = nullptr;
	TFunction<int32(int32)> FromNull = NullPointer;
	// A null function pointer produces an unset wrapper, not a bound one that would crash when
	// called.
	EXPECT_FALSE(FromNull);
	Func.Reset();
	EXPECT_TRUE(Func == nullptr);
}

TEST(Function, UniqueFunctionHoldsMoveOnlyCapture)
{
	TUniquePtr<int32> Owned = MakeUnique<int32>(41);
	// The capture owns a TUniquePtr, which makes the lambda move-only. TFunction needs a copyable
	// callable, so only TUniqueFunction can hold it.
	TUniqueFunction<int32()> Func = [Owned = MoveTemp(Owned)]() { return *Owned + 1; };
	TUniqueFunction<int32()> Moved = MoveTemp(Func);
	EXPECT_FALSE(Func.IsSet());
	EXPECT_EQ(Moved(), 42);

	// The counter lives in the stored lambda and persists between calls, so the second call writes
	// 2.
	TUniqueFunction<void(int32&)> Mutating = [Calls = 0](int32& Out) mutable { Out = ++Calls; };
	int32 Out = 0;
	Mutating(Out);
	Mutating(Out);
	EXPECT_EQ(Out, 2);

	TFunction<int32()> Copyable = []() { return 7; };
	TUniqueFunction<int32()> FromCopyable = Copyable;
	EXPECT_EQ(FromCopyable(), 7);
}

TEST(Function, FunctionRefCallsWithoutOwning)
{
	using namespace FunctionOptionalTestPrivate;
	int32 Total = 0;
	auto Accumulate = [&Total](int32 Value) { Total += Value; return Total; };
	EXPECT_EQ(CallWith(Accumulate, 5), 5);
	// The lambda captures Total by reference, so the second call continues from 5 and returns 10.
	EXPECT_EQ(CallWith(Accumulate, 5), 10);
	EXPECT_EQ(CallWith(Triple, 4), 12);
	TFunction<int32(int32)> Owned = [](int32 Value) { return -Value; };
	EXPECT_EQ(CallWith(Owned, 3), -3);
}

TEST(FunctionDeathTest, CallingUnsetIsCheckFailure)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	TFunction<void()> Unset;
	EXPECT_DEATH(Unset(), "unbound TFunction");
	TUniqueFunction<void()> UnsetUnique;
	EXPECT_DEATH(UnsetUnique(), "unbound TUniqueFunction");
}

TEST(Optional, HoldsResetsAndCompares)
{
	TOptional<std::string> Name;
	EXPECT_FALSE(Name.IsSet());
	// Get returns its argument when nothing is held, which gives callers a value without a prior
	// IsSet check.
	EXPECT_EQ(Name.Get("fallback"), "fallback");
	EXPECT_EQ(Name.GetPtrOrNull(), nullptr);
	EXPECT_TRUE(Name == NullOpt);

	Name = std::string("Ada");
	EXPECT_TRUE(Name);
	EXPECT_EQ(*Name, "Ada");
	EXPECT_EQ(Name->size(), 3u);
	// Arguments go to the string constructor, here count and character, and the previous "Ada" is
	// replaced.
	EXPECT_EQ(Name.Emplace(3, 'z'), "zzz");
	EXPECT_TRUE(Name == TOptional<std::string>(std::string("zzz")));
	// A set optional differs from an unset one; two unset optionals compare equal, as checked
	// further down.
	EXPECT_FALSE(Name == TOptional<std::string>());

	Name.Reset();
	EXPECT_FALSE(Name.IsSet());
	Name = NullOpt;
	EXPECT_EQ(TOptional<int32>(), TOptional<int32>(NullOpt));
}

TEST(OptionalDeathTest, ReadingUnsetIsCheckFailure)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	TOptional<int32> Unset;
	EXPECT_DEATH((void)Unset.GetValue(), "unset TOptional");
}

TEST(Tuple, PairAndTupleAccess)
{
	TPair<int32, std::string> Pair(1, "one");
	auto& [Key, Value] = Pair;
	EXPECT_EQ(Key, 1);
	EXPECT_EQ(Value, "one");
	EXPECT_EQ(Pair.Get<1>(), "one");
	// Comparison is lexicographic: the first elements tie at 1, so 2 < 3 decides.
	EXPECT_TRUE(MakeTuple(1, 2) < MakeTuple(1, 3));

	TTuple<int32, float, char> Triple(4, 0.5f, 'c');
	int32 A = 0;
	float B = 0.0f;
	char C = 0;
	// Tie builds a tuple of references, so assigning to it writes through to A, B and C.
	Tie(A, B, C) = Triple;
	EXPECT_EQ(A, 4);
	EXPECT_EQ(C, 'c');
	// ApplyAfter passes the extra argument ahead of the tuple elements, so Prefix is 10 and X is
	// 4, giving 14.
	EXPECT_EQ(Triple.ApplyAfter([](int32 Prefix, int32 X, float, char) { return Prefix + X; }, 10), 14);
}
