/*
 * Links MainPart to SparePart and counts runs of the native Describe body, so tests can tell which
 * body ran.
 */
#include "Gadget.h"

AGadget::AGadget()
{
	MainPart = CreateDefaultSubobject<UGadgetPart>(TEXT("MainPart"));
	SparePart = CreateDefaultSubobject<UGadgetPart>(TEXT("SparePart"));
	MainPart->Sibling = SparePart;
}

int32 AGadget::AddCount(int32 Delta)
{
	Count += Delta;
	return Count;
}

FString AGadget::Describe_Implementation(const FString& Prefix)
{
	++NativeDescribeCalls;
	return Prefix + TEXT("gadget");
}
