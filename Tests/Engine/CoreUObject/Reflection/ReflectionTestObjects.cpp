/*
 * Gives the reflected test classes small bodies with predictable results, so a test can tell which
 * override ran and with which arguments.
 */
#include "ReflectionTestObjects.h"

UTestBase::UTestBase()
{
	Label = TEXT("base");
}

void UTestBase::Heal(int32 Amount, float Scale)
{
	// The cast drops the fraction: Amount 5 with Scale 1.5 adds 7.
	Health += int32(float(Amount) * Scale);
	++HealCalls;
}

void UTestBase::Split(int32 Value, int32& OutHalf, FString& OutText)
{
	OutHalf = Value / 2;
	OutText = FString::Printf(TEXT("%d"), Value);
}

int32 UTestBase::ComputeDamage_Implementation(int32 Base)
{
	return Base + 1;
}

UTestDerived::UTestDerived()
{
	// The bit-fields have no initialiser in the class, so without these lines they would have no
	// defined start value of their own.
	bBitA = 0;
	bBitB = 1;
}

int32 UTestDerived::ComputeDamage_Implementation(int32 Base)
{
	// Differs from the base result on purpose: Base 5 gives 50 here and 6 there.
	return Base * 10;
}

FString UTestDerived::Greet_Implementation(const FString& Who)
{
	return TEXT("Hello ") + Who;
}

UTestLegacy::UTestLegacy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Legacy = 5;
}

void UTestLegacy::ServerPing_Implementation(int32 Value)
{
	Pings += Value;
}

bool UTestLegacy::ServerPing_Validate(int32 Value)
{
	return Value >= 0;
}
