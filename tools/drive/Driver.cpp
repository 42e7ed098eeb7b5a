// Filled in by the driver.
