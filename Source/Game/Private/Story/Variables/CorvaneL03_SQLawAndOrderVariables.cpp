/*
 * Creates the L03_SQLawAndOrder variables in the constructor and registers them with a store in
 * Init.
 */
#include "Story/Variables/CorvaneL03_SQLawAndOrderVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneL03_SQLawAndOrderVariables::UCorvaneL03_SQLawAndOrderVariables()
{
	IssuedTicket = CreateDefaultSubobject<UArticyBool>(TEXT("IssuedTicket"));
	LieDetector = CreateDefaultSubobject<UArticyInt>(TEXT("LieDetector"));
	TicketHoboPunk = CreateDefaultSubobject<UArticyInt>(TEXT("TicketHoboPunk"));
}

void UCorvaneL03_SQLawAndOrderVariables::Init(UArticyGlobalVariables* Store)
{
	// The starting value follows the variable's type: false for this UArticyBool, 0 for the two
	// UArticyInt below. Changing a type means changing property, constructor line and value
	// together.
	RegisterVariable(IssuedTicket.Get(), FName(TEXT("L03_SQLawAndOrder.IssuedTicket")), Store, false);
	RegisterVariable(LieDetector.Get(), FName(TEXT("L03_SQLawAndOrder.LieDetector")), Store, 0);
	RegisterVariable(TicketHoboPunk.Get(), FName(TEXT("L03_SQLawAndOrder.TicketHoboPunk")), Store, 0);
}
