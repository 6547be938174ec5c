/*
 * Creates variables of three kinds, boolean, integer and string, and registers them under
 * ProgrammingTests. The constructor picks the class of each object, and Init has to pass a
 * starting value of the kind that class holds.
 */
#include "Story/Variables/CorvaneProgrammingTestsVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"
#include "GlobalVariables/ArticyString.h"

// The class in the angle brackets must fit the type the property points to; a UArticyInt could not
// be assigned to a UArticyBool property.
UCorvaneProgrammingTestsVariables::UCorvaneProgrammingTestsVariables()
{
	GV_TEST_BOOL = CreateDefaultSubobject<UArticyBool>(TEXT("GV_TEST_BOOL"));
	GV_TEST_INT = CreateDefaultSubobject<UArticyInt>(TEXT("GV_TEST_INT"));
	GV_TEST_STRING = CreateDefaultSubobject<UArticyString>(TEXT("GV_TEST_STRING"));
	GV_ONLINERS_TEST = CreateDefaultSubobject<UArticyBool>(TEXT("GV_ONLINERS_TEST"));
	GV_TEST_CONDITION_ON_PIN = CreateDefaultSubobject<UArticyBool>(TEXT("GV_TEST_CONDITION_ON_PIN"));
	GV_TEST_PIN_JUMP = CreateDefaultSubobject<UArticyBool>(TEXT("GV_TEST_PIN_JUMP"));
}

void UCorvaneProgrammingTestsVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(GV_TEST_BOOL.Get(), FName(TEXT("ProgrammingTests.GV_TEST_BOOL")), Store, false);
	RegisterVariable(GV_TEST_INT.Get(), FName(TEXT("ProgrammingTests.GV_TEST_INT")), Store, 0);
	// A default-constructed FString gives the string variable a starting value of its own type, as
	// 0 does for the UArticyInt and false for the UArticyBool variables.
	RegisterVariable(GV_TEST_STRING.Get(), FName(TEXT("ProgrammingTests.GV_TEST_STRING")), Store, FString());
	RegisterVariable(GV_ONLINERS_TEST.Get(), FName(TEXT("ProgrammingTests.GV_ONLINERS_TEST")), Store, false);
	RegisterVariable(GV_TEST_CONDITION_ON_PIN.Get(), FName(TEXT("ProgrammingTests.GV_TEST_CONDITION_ON_PIN")), Store, false);
	RegisterVariable(GV_TEST_PIN_JUMP.Get(), FName(TEXT("ProgrammingTests.GV_TEST_PIN_JUMP")), Store, false);
}
