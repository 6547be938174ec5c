/*
 * Turns the effect words of a manifest line into expected results without running the compiled
 * script, so the tests have an independent answer to compare with. The first word picks the rule
 * and the later words are read by position, so the word order is a fixed grammar. For conditions,
 * ConditionScenarios builds the states, Apply writes one of them, and ExpectedCondition then reads
 * it back from Globals. For instructions, InstructionStart goes in through Apply first, and
 * ExpectedInstruction must read Globals before the script changes them.
 */
#include "StoryScriptEffects.h"

#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyGvName.h"

#include <gtest/gtest.h>

namespace StoryScriptEffects
{
namespace
{
// Splits on any run of whitespace and drops empty pieces, so a doubled space does not shift the
// word positions the callers index by.
TArray<FString> Words(const FString& Text)
{
	TArray<FString> Result;
	Text.ParseIntoArrayWS(Result);
	return Result;
}

// The tests of an "all"/"none" effect, each as its words.
TArray<TArray<FString>> Parts(const FString& Effect)
{
	// Everything after the first space is kept: "all number A.X >= 4 & flag A.Y 1" gives {number,
	// A.X, >=, 4} and {flag, A.Y, 1}.
	FString Rest;
	Effect.Split(TEXT(" "), nullptr, &Rest);
	TArray<FString> Pieces;
	Rest.ParseIntoArray(Pieces, TEXT(" & "));
	TArray<TArray<FString>> Result;
	for (const FString& Piece : Pieces)
	{
		Result.Add(Words(Piece));
	}
	return Result;
}

int32 ReadNumber(const UArticyGlobalVariables* Globals, const FString& FullName)
{
	bool bSucceeded = false;
	return Globals->GetIntVariable(FArticyGvName(FName(*FullName)), bSucceeded);
}

bool ReadFlag(const UArticyGlobalVariables* Globals, const FString& FullName)
{
	bool bSucceeded = false;
	return Globals->GetBoolVariable(FArticyGvName(FName(*FullName)), bSucceeded);
}

bool Compare(int32 Left, const FString& Operator, int32 Right)
{
	if (Operator == TEXT(">"))
	{
		return Left > Right;
	}
	if (Operator == TEXT(">="))
	{
		return Left >= Right;
	}
	if (Operator == TEXT("<"))
	{
		return Left < Right;
	}
	if (Operator == TEXT("<="))
	{
		return Left <= Right;
	}
	if (Operator == TEXT("=="))
	{
		return Left == Right;
	}
	if (Operator == TEXT("!="))
	{
		return Left != Right;
	}
	// ADD_FAILURE marks the test failed but does not stop it, so a value must still be returned.
	ADD_FAILURE() << "unknown operator " << *Operator;
	return false;
}

// Word positions by kind: number <Var> <op> <n>, flag <Var> <0 or 1>, read <Var>, compare <Var>
// <op> <Var>. The indexes are not checked here, so a test with too few words breaks the array
// bounds.
bool EvaluateTest(const TArray<FString>& Test, const UArticyGlobalVariables* Globals)
{
	if (Test[0] == TEXT("number"))
	{
		return Compare(ReadNumber(Globals, Test[1]), Test[2], FCString::Atoi(*Test[3]));
	}
	if (Test[0] == TEXT("flag"))
	{
		// Flags hold only 0 or 1, so the byte test is the flag's value.
		return (ReadFlag(Globals, Test[1]) ? 1 : 0) == FCString::Atoi(*Test[2]);
	}
	if (Test[0] == TEXT("read"))
	{
		return ReadFlag(Globals, Test[1]);
	}
	if (Test[0] == TEXT("compare"))
	{
		return Compare(ReadNumber(Globals, Test[1]), Test[2], ReadNumber(Globals, Test[3]));
	}
	ADD_FAILURE() << "unknown test " << *Test[0];
	return false;
}

// Collects values per variable, not per test: two tests on one variable share a list, so a
// scenario never assigns the same variable twice.
void AddValues(const TArray<FString>& Test, TMap<FString, TArray<FAssignment>>& Values)
{
	auto Add = [&Values](const FString& FullName, bool bFlag, int32 Value)
	{
		TArray<FAssignment>& List = Values.FindOrAdd(FullName);
		// Skips repeats, which would only multiply equal scenarios. A constant of -2 offers -3,
		// -2, -1 and -3 again, and three values remain.
		if (!List.ContainsByPredicate([Value](const FAssignment& A) { return A.Value == Value; }))
		{
			List.Add({FullName, bFlag, Value});
		}
	};
	if (Test[0] == TEXT("number"))
	{
		const int32 Constant = FCString::Atoi(*Test[3]);
		// Both neighbours of the constant tell > from >= and < from <=. For 4 the values are 3, 4,
		// 5 and -3.
		for (const int32 Value : {Constant - 1, Constant, Constant + 1, -3})
		{
			Add(Test[1], false, Value);
		}
	}
	else if (Test[0] == TEXT("compare"))
	{
		for (const int32 Value : {-2, 1})
		{
			Add(Test[1], false, Value);
		}
		// Against -2 and 1 on the left, these give smaller, equal and larger pairs, including -2
		// against -5, where both sides are negative.
		for (const int32 Value : {-2, 1, -5})
		{
			Add(Test[3], false, Value);
		}
	}
	else
	{
		Add(Test[1], true, 0);
		Add(Test[1], true, 1);
	}
}
}

bool ExpectedCondition(const FString& Effect, const UArticyGlobalVariables* Globals)
{
	if (Effect.StartsWith(TEXT("all ")))
	{
		for (const TArray<FString>& Part : Parts(Effect))
		{
			if (!EvaluateTest(Part, Globals))
			{
				return false;
			}
		}
		return true;
	}
	// "none" is the negation of an "or": one test that holds makes the answer false.
	if (Effect.StartsWith(TEXT("none ")))
	{
		for (const TArray<FString>& Part : Parts(Effect))
		{
			if (EvaluateTest(Part, Globals))
			{
				return false;
			}
		}
		return true;
	}
	return EvaluateTest(Words(Effect), Globals);
}

TArray<TArray<FAssignment>> ConditionScenarios(const FString& Effect)
{
	TMap<FString, TArray<FAssignment>> Values;
	if (Effect.StartsWith(TEXT("all ")) || Effect.StartsWith(TEXT("none ")))
	{
		for (const TArray<FString>& Part : Parts(Effect))
		{
			AddValues(Part, Values);
		}
	}
	else
	{
		AddValues(Words(Effect), Values);
	}
	// Starts with one empty scenario, because the loop only extends what is there; an empty list
	// would stay empty. A number variable with four values and a flag with two end as 4 * 2 = 8
	// scenarios.
	TArray<TArray<FAssignment>> Scenarios = {{}};
	for (const auto& Pair : Values)
	{
		TArray<TArray<FAssignment>> Next;
		for (const TArray<FAssignment>& Scenario : Scenarios)
		{
			for (const FAssignment& Value : Pair.Value)
			{
				TArray<FAssignment> Extended = Scenario;
				Extended.Add(Value);
				Next.Add(Extended);
			}
		}
		Scenarios = MoveTemp(Next);
	}
	return Scenarios;
}

// Variables the scenario does not name keep their earlier values.
void Apply(UArticyGlobalVariables* Globals, const TArray<FAssignment>& Scenario)
{
	for (const FAssignment& Assignment : Scenario)
	{
		const FArticyGvName Name(FName(*Assignment.FullName));
		if (Assignment.bFlag)
		{
			Globals->SetBoolVariable(Name, Assignment.Value != 0);
		}
		else
		{
			Globals->SetIntVariable(Name, Assignment.Value);
		}
	}
}

FInstructionOutcome ExpectedInstruction(const FString& Effect, const UArticyGlobalVariables* Globals, float Multiplier)
{
	const TArray<FString> W = Words(Effect);
	FInstructionOutcome Outcome;
	Outcome.FullName = W[1];
	if (W[0] == TEXT("setflag"))
	{
		Outcome.Value = W[2];
	}
	else if (W[0] == TEXT("setnumber"))
	{
		Outcome.Value = W[2];
	}
	else if (W[0] == TEXT("increment"))
	{
		Outcome.Value = FString::FromInt(ReadNumber(Globals, W[1]) + 1);
	}
	else if (W[0] == TEXT("prompt"))
	{
		Outcome.Value = TEXT("true");
		Outcome.UserMethodCall = TEXT("Prompt ") + W[1];
	}
	else if (W[0] == TEXT("approval"))
	{
		// approval <Var> add <n> | set <n> | scaled, then report <Name> <Points>
		const int32 Before = ReadNumber(Globals, W[1]);
		// Index of the word "report". "scaled" has no number after it, so the word sits at 3
		// instead of 4; name and points are the two words that follow.
		const int32 ReportAt = W[2] == TEXT("scaled") ? 3 : 4;
		if (W[2] == TEXT("add"))
		{
			Outcome.Value = FString::FromInt(Before + FCString::Atoi(*W[3]));
		}
		else if (W[2] == TEXT("set"))
		{
			Outcome.Value = W[3];
		}
		else
		{
			// The cast drops the fraction: a multiplier of 1.9 adds 1.
			Outcome.Value = FString::FromInt(Before + int32(Multiplier));
		}
		Outcome.UserMethodCall = FString::Printf(TEXT("Approval %s %s"), *W[ReportAt + 1], *W[ReportAt + 2]);
	}
	else
	{
		ADD_FAILURE() << "unknown instruction effect " << *Effect;
	}
	return Outcome;
}

FAssignment InstructionStart(const FString& Effect)
{
	const TArray<FString> W = Words(Effect);
	if (W[0] == TEXT("setflag") || W[0] == TEXT("prompt"))
	{
		// The opposite of what is written, so the change shows.
		return {W[1], true, W[0] == TEXT("setflag") && W[2] == TEXT("false") ? 1 : 0};
	}
	// Any other effect starts its number at 5, so an increment is expected to leave 6 and an add
	// of -2 to leave 3.
	return {W[1], false, 5};
}
}
